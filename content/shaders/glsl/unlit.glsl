// Plain colour that fades into the fog.
VARYING vec4 vColor;

#ifdef VERTEX
void main() {
  vec3 world = WorldPoint(aPosition);
  float fog = clamp(FogAt(world), 0.0, 1.0);
  vColor = aColor * _Color;
#ifdef ONE_COLOR
  vColor = _Color;
#endif
#ifdef FADE
  vColor.a *= 1.0 - fog;
#else
  vColor.rgb = mix(vColor.rgb, uFogColor.rgb, fog);
#endif
  gl_Position = uViewProjection * vec4(world, 1.0);
}
#else
void main() { oColor = vColor; }
#endif
