// Toon light and fog, worked out per vertex as far as possible: fragments are what costs.
VARYING vec3 vShade;
VARYING vec3 vSun;
VARYING vec2 vFacingAndFog;

#ifdef VERTEX
void Light(vec3 albedo, vec3 world, vec3 normal, float glow) {
  vec3 pole = normal.y > 0.0 ? uAmbientSky.rgb : uAmbientGround.rgb;
  vec3 ambient = mix(uAmbientEquator.rgb, pole, abs(normal.y));
  float facing = dot(normal, uToSun.xyz);
  // A little unbanded light keeps gentle slopes readable.
  ambient += uSunColor.rgb * (0.3 * max(facing, 0.0)) + 0.05 * facing;
  vShade = albedo * mix(ambient, vec3(1.0), glow);
  vSun = albedo * uSunColor.rgb * (0.7 * (1.0 - glow));
  vFacingAndFog = vec2(facing, FogAt(world));
}
#else
vec3 Lit() {
  vec2 bands = clamp((vFacingAndFog.x - vec2(0.04, 0.46)) * 20.0, 0.0, 1.0);
  return vShade + vSun * dot(bands, vec2(0.6, 0.4));
}

vec3 Fogged(vec3 color) { return mix(color, uFogColor.rgb, clamp(vFacingAndFog.y, 0.0, 1.0)); }
#endif
