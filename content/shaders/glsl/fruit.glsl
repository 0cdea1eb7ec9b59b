// A fruit's skin: toon light with a highlight and a rim. "_MainTex" covers the model's own colours
// as far as it is opaque, which is how a hit flashes.
#include "light.glsl"
VARYING vec3 vNormal;
VARYING vec3 vToEye;

#ifdef VERTEX
#include "squish.glsl"
void main() {
  vNormal = aNormal;
  vec3 world = Deformed(aPosition, vNormal);
  vec4 cover = textureLod(_MainTex, aUv, 0.0);
  vec3 albedo = mix(aColor.rgb, cover.rgb, cover.a) * _Color.rgb;
  Light(albedo, world, vNormal, max(aExtra.x, 1.0 - _ShadowOpacity));
  vShade += albedo * vec3(0.1, 0.07, 0.04) * _IndirectLightInfluence * (1.0 - abs(vNormal.y));
  vToEye = ToEye(world);
  gl_Position = uViewProjection * vec4(world, 1.0);
}
#else
void main() {
  vec3 normal = normalize(vNormal);
  float gleam = smoothstep(0.972, 0.98, dot(normal, normalize(vToEye * 0.55 + uToSun.xyz)));
  float rim = smoothstep(0.42, 0.34, dot(normal, vToEye)) * smoothstep(0.3, -0.2, vFacingAndFog.x);
  vec3 color = mix(Lit() + vShade * (rim * 0.2), vec3(1.0, 0.98, 0.9), gleam * _Gloss);
  oColor = vec4(Fogged(color), 1.0);
}
#endif
