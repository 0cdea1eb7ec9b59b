// See-through, and brightest at the rim.
VARYING float vRim;

#ifdef VERTEX
void main() {
  vec3 world = WorldPoint(aPosition);
  vRim = 1.0 - abs(dot(WorldNormal(aNormal), ToEye(world)));
  gl_Position = uViewProjection * vec4(world, 1.0);
}
#else
void main() { oColor = mix(_Color, _RimColor, smoothstep(0.3, 0.8, vRim)); }
#endif
