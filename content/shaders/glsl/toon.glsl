// Scenery and props, coloured by their vertices.
#include "light.glsl"

#ifdef SHINE
VARYING float vSweep;
#endif
#if defined(GROUND) || defined(TEXTURED)
VARYING vec2 vPattern;
#endif

#ifdef VERTEX
void main() {
  vec3 world = WorldPoint(aPosition);
#ifdef SHINE
  vSweep = dot(world - WorldPoint(vec3(0.0)), vec3(0.16, 0.22, 0.1)) - uTime.x * 0.7;
  world.y += sin(uTime.x * _MoveSpeed) * _MoveHeight;
#endif
  float gust = sin(uTime.x * _SwaySpeed + dot(WorldPoint(vec3(0.0)).xz, vec2(0.7, 0.4)));
  world.x += gust * _Sway * max(aPosition.y, 0.0);
#ifdef GROUND
  vPattern = world.xz;
#endif
#ifdef TEXTURED
  vPattern = mix(aUv, world.xz, _WorldUv) * _Tiling.xy + _Tiling.zw * uTime.x;
#endif
  Light(aColor.rgb * _Color.rgb, world, WorldNormal(aNormal), max(aExtra.x, _Glow));
  gl_Position = uViewProjection * vec4(world, 1.0);
}
#else
// From -1 to 1 and back over each unit, like a sine but far cheaper.
vec2 Wave(vec2 x) {
  vec2 ramp = abs(fract(x) * 2.0 - 1.0);
  return ramp * ramp * (6.0 - 4.0 * ramp) - 1.0;
}

void main() {
  vec3 color = Lit();
#ifdef SHINE
  color += _ShinePower * 0.45 * clamp(4.0 - abs(fract(vSweep) - 0.5) * 50.0, 0.0, 1.0);
#endif
#ifdef GROUND
  // Edges soften with distance, where they would otherwise flicker.
  float sharpness = clamp(gl_FragCoord.w * 300.0, 0.5, 30.0);
  vec2 cell = vPattern / _PatchSize;
  vec2 wobble = Wave(cell.yx * vec2(0.61, 0.47));
  vec2 patches = Wave(cell + wobble * 0.3);
  float stripe = abs(fract(vPattern.y / _StripeLength + wobble.y * _StripeWave) - 0.5) - 0.25;
  color *= mix(vec3(1.0), _StripeColor.rgb, clamp(stripe * sharpness * 4.0 + 0.5, 0.0, 1.0));
  color = mix(color, _PatchColor.rgb,
              _PatchColor.a * clamp((patches.x + patches.y - 1.1) * sharpness, 0.0, 1.0));
#endif
#ifdef TEXTURED
  color *= texture(_MainTex, vPattern).rgb;
#endif
  oColor = vec4(Fogged(color), _Color.a);
}
#endif
