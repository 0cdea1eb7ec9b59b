// Flakes that fall for ever. The mesh has them all on the ground, each with its phase in its red.
VARYING vec3 vColor;

#ifdef VERTEX
void main() {
  float phase = aColor.r * 7.3;
  float fallen = fract(phase + uTime.x * _FallSpeed / _Height);
  float sway = sin(uTime.x * 2.0 + phase * 9.0) * 0.4 + (fallen - 0.5) * _Drift;
  vec3 world = WorldPoint(aPosition) + vec3(sway, (1.0 - fallen) * _Height, 0.0);
  vColor = mix(mix(_Color.rgb, _OtherColor.rgb, fract(phase)), uFogColor.rgb, clamp(FogAt(world), 0.0, 1.0));
  gl_Position = uViewProjection * vec4(world, 1.0);
  // Clipped where it comes so near the lens that it would be a blot.
  if (DepthOf(world) < 4.0) gl_Position.z = -1000.0;
}
#else
void main() { oColor = vec4(vColor, 1.0); }
#endif
