// A smooth line through authored points, which track and fences are built along.
#pragma once

#include "engine/scene/component.h"

namespace tg {

// Authored as [x, y, z], which may go on with roll, width and height.
struct SplinePoint {
  Vector3 position{0};
  float roll = 0;   // Degrees of banking; positive lifts the right side.
  Vector2 size{1};  // Factors on the cross-section's x and y.
};

void ReadValue(Fields& fields, const Node& node, SplinePoint& point);

// In the space of the spline's object.
struct SplineSample : SplinePoint {
  Vector3 forward = kForward;
  float distance = 0;

  // An upright frame stands vertically, however steep the line is.
  Quaternion Rotation(bool upright = false) const;
  Vector3 Place(const Vector2& crossSectionPoint, bool upright = false) const;
};

class Spline : public Component {
 public:
  std::vector<SplinePoint> points;
  bool linear = false;
  // Pins how it sets out and arrives, so that two splines meet without a kink.
  std::optional<Vector3> startDirection;
  std::optional<Vector3> endDirection;

  // Needed only after a change.
  void Rebuild() { samples.clear(); }

  float Length() const { return Samples().back().distance; }
  // By the share of its length, clamped to 0..1.
  SplineSample Evaluate(float fraction) const;

  void Describe(Fields& fields) override;

 private:
  const std::vector<SplineSample>& Samples() const;
  Vector3 DirectionAt(size_t index) const;
  SplineSample SampleSegment(size_t index, float t) const;

  mutable std::vector<SplineSample> samples;
};

}  // namespace tg
