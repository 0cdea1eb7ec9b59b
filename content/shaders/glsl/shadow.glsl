// A soft round patch of shade, drawn a little nearer than it lies so that slopes do not cut it off.
VARYING vec3 vPointAndStrength;

#ifdef VERTEX
void main() {
  vec3 world = WorldPoint(aPosition);
  vPointAndStrength = vec3(aUv * 2.0 - 1.0, aColor.a * (1.0 - clamp(FogAt(world), 0.0, 1.0)));
  world += ToEye(world) * min(DepthOf(world) * 0.025, 0.8);
  gl_Position = uViewProjection * vec4(world, 1.0);
}
#else
void main() {
  vec2 point = vPointAndStrength.xy;
  float cover = clamp(2.0 - 2.0 * dot(point, point), 0.0, 1.0);
  oColor = vec4(_Color.rgb, _Color.a * cover * vPointAndStrength.z);
}
#endif
