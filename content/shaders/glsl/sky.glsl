// One face of the sky, as far away as can be. Each pass draws the face that its _Face numbers.
uniform float _Face;
uniform sampler2D _FaceTex, _FaceTex2;
VARYING vec2 vUv;

#ifdef VERTEX
// Right, up and forward of each face, in the order of their numbers.
const mat3 kAxes[6] = mat3[6](mat3(1, 0, 0, 0, 1, 0, 0, 0, 1), mat3(-1, 0, 0, 0, 1, 0, 0, 0, -1),
                              mat3(0, 0, 1, 0, 1, 0, -1, 0, 0), mat3(0, 0, -1, 0, 1, 0, 1, 0, 0),
                              mat3(1, 0, 0, 0, 0, -1, 0, 1, 0), mat3(1, 0, 0, 0, 0, 1, 0, -1, 0));

void main() {
  vUv = aUv;
  gl_Position = (uViewProjection * vec4(kAxes[int(_Face)] * aPosition, 0.0)).xyww;
  gl_Position.z *= 0.999999;
}
#else
void main() {
  vec3 color = texture(_FaceTex, vUv).rgb;
  if (_Blend > 0.0) color = mix(color, texture(_FaceTex2, vUv).rgb, min(_Blend, 1.0));
  oColor = vec4(color, 1.0);
}
#endif
