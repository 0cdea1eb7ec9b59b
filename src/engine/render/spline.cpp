/*
 * Turns authored points into a curve that gives position, direction, roll and size at a share of
 * its length. Evaluate asks for the Length, which has Samples fill a cached table through
 * SampleSegment and DirectionAt, then blends the two entries around the wanted distance. The table
 * stays until Rebuild empties it, so points changed after it was filled have no effect before
 * that.
 */
#include "engine/render/spline.h"

#include "engine/render/catmull_rom.h"

namespace tg {
namespace {

constexpr int kSamplesPerSegment = 48;

}  // namespace

REGISTER_COMPONENT(Spline);

void ReadValue(Fields& fields, const Node& node, SplinePoint& point) {
  const std::array values{&point.position.x, &point.position.y, &point.position.z,
                          &point.roll,       &point.size.x,     &point.size.y};
  if (node.items.size() < 3 || node.items.size() > values.size()) {
    return Fields::Error(node, "a point is [x, y, z], which may go on with roll, width and height");
  }
  // Goes in the order of `values`, so four numbers set position and roll and leave the size as it
  // was.
  for (size_t i = 0; i < node.items.size(); ++i) ReadValue(fields, node.items[i], *values[i]);
}

Quaternion SplineSample::Rotation(bool upright) const {
  return LookRotation(upright ? Vector3(forward.x, 0, forward.z) : forward) * Euler(0, 0, roll);
}

Vector3 SplineSample::Place(const Vector2& crossSectionPoint, bool upright) const {
  return position + Rotation(upright) * Vector3(crossSectionPoint * size, 0);
}

Vector3 Spline::DirectionAt(size_t index) const {
  const size_t last = points.size() - 1;
  if (index == 0 && startDirection) return Normalized(*startDirection);
  if (index == last && endDirection) return Normalized(*endDirection);
  const Vector3 here = points[index].position;
  const Vector3 in = index > 0 ? Normalized(here - points[index - 1].position) : Vector3(0);
  const Vector3 out = index < last ? Normalized(points[index + 1].position - here) : Vector3(0);
  // Adding unit vectors makes both neighbours count alike, however far off they are. An end point
  // has one neighbour, and the other side adds nothing.
  return Normalized(in + out);
}

SplineSample Spline::SampleSegment(size_t index, float t) const {
  const SplinePoint& from = points[index];
  const SplinePoint& to = points[index + 1];
  const Vector3 chord = to.position - from.position;
  // With both tangents equal to the chord, the Hermite curve is a straight line run at even speed.
  const Vector3 leaving = linear ? chord : DirectionAt(index) * glm::length(chord);
  const Vector3 arriving = linear ? chord : DirectionAt(index + 1) * glm::length(chord);
  // Roll and size level off at each point, so segments join smoothly: at t = 0.25 they have made
  // 0.156 of their change.
  const float eased = linear ? t : glm::smoothstep(0.0f, 1.0f, t);
  SplineSample sample;
  sample.position = Hermite(from.position, leaving, to.position, arriving, t);
  sample.forward = Normalized(chord * (6 * t * (1 - t)) + leaving * ((1 - t) * (1 - 3 * t)) +
                              arriving * (t * (3 * t - 2)));
  sample.roll = Lerp(from.roll, to.roll, eased);
  sample.size = Lerp(from.size, to.size, eased);
  return sample;
}

const std::vector<SplineSample>& Spline::Samples() const {
  if (!samples.empty()) return samples;
  // Even without a segment there is one entry, since Length reads the last and Evaluate may return
  // the first.
  samples.push_back(points.size() < 2 ? SplineSample() : SampleSegment(0, 0));
  for (size_t index = 0; index + 1 < points.size(); ++index) {
    for (int step = 1; step <= kSamplesPerSegment; ++step) {
      SplineSample sample = SampleSegment(index, static_cast<float>(step) / kSamplesPerSegment);
      const SplineSample& previous = samples.back();
      sample.distance = previous.distance + glm::distance(previous.position, sample.position);
      samples.push_back(sample);
    }
  }
  return samples;
}

SplineSample Spline::Evaluate(float fraction) const {
  // Length has to come first, as it fills the table that is searched below.
  const float distance = Clamp01(fraction) * Length();
  const auto after = std::ranges::lower_bound(samples, distance, {}, &SplineSample::distance);
  if (after == samples.begin()) return *after;
  // The search stops at the first entry not short of `distance`, so this one is strictly nearer
  // and the two distances differ.
  const SplineSample& before = after[-1];
  const float t = InverseLerp(before.distance, after->distance, distance);
  return {{Lerp(before.position, after->position, t), Lerp(before.roll, after->roll, t),
           Lerp(before.size, after->size, t)},
          Normalized(Lerp(before.forward, after->forward, t)),
          distance};
}

void Spline::Describe(Fields& fields) {
  REQUIRED_FIELD(points);
  FIELD(linear);
  FIELD(startDirection);
  FIELD(endDirection);
}

}  // namespace tg
