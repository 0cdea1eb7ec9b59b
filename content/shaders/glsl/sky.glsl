// One face of the sky, as far away as can be. AXES gives its right, up and forward.
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
  vUv = aUv;
  gl_Position = (uViewProjection * vec4(mat3(AXES) * aPosition, 0.0)).xyww;
  gl_Position.z *= 0.999999;
}
#else
void main() {
  vec3 color = texture(FIRST, vUv).rgb;
  if (_Blend > 0.0) color = mix(color, texture(SECOND, vUv).rgb, min(_Blend, 1.0));
  oColor = vec4(color, 1.0);
}
#endif
