// The back of a slightly larger copy of the model, never thinner than a pixel or so.
VARYING vec3 vColor;

#ifdef VERTEX
#include "squish.glsl"
void main() {
  vec3 outward = aOutward;
  vec3 world = Deformed(aPosition, outward);
  float scale = length(WorldVector(vec3(1, 0, 0)));
  float width = max(_OutlineWidth * scale, min(PixelSizeAt(world) * 1.2, _OutlineWidth * 3.0));
  // Set back, so that it rims shapes and does not break through every crease.
  world += (outward * aExtra.y - ToEye(world)) * width;
  vColor = mix(_OutlineColor.rgb, uFogColor.rgb, clamp(FogAt(world), 0.0, 1.0));
  gl_Position = uViewProjection * vec4(world, 1.0);
}
#else
void main() { oColor = vec4(vColor, 1.0); }
#endif
