// Plain colour that fades into the fog.
uniform float _OneColor, _Fade;
VARYING vec4 vColor;

#ifdef VERTEX
void main() {
  vec3 world = WorldPoint(aPosition);
  float fog = clamp(FogAt(world), 0.0, 1.0);
  // A pass may set _OneColor to ignore the vertices' colours, and _Fade to fade into the fog
  // rather than take its colour.
  vColor = mix(aColor * _Color, _Color, _OneColor);
  vColor.a *= 1.0 - fog * _Fade;
  vColor.rgb = mix(vColor.rgb, uFogColor.rgb, fog * (1.0 - _Fade));
  gl_Position = uViewProjection * vec4(world, 1.0);
}
#else
void main() { oColor = vColor; }
#endif
