/*
 * Turns a chunk's authored curves, mounds and pits into heights, positions and normals. Heights
 * come in layers: TrackHeight gives the trough out to the verge, ValleyNodeHeight builds the
 * hillsides upon the rim's height, and Height picks between them. Place adds the sideways bend,
 * and Dig then lowers the result into the pits. Whatever varies with the seed is faded by
 * AwayFromEnds, and the curves return to 0, so that neighbouring chunks meet. Nothing is cached:
 * each query works from the fields alone.
 */
#include "game/level/track/track_shape.h"

#include "engine/base/random.h"

namespace tg {
namespace {

constexpr float kFloorHalfWidth = 7.5f;
constexpr float kShoulderHeight = 1.7f;
constexpr float kCamber = 0.35f;  // Even a plain floor is dished, so that a fruit finds the middle.
constexpr float kTrailHalfWidth = 1.6f;
constexpr float kTrailWander = 1.8f;
constexpr float kTrailWavelength = 64;

constexpr float kBankSpan = 14;  // Curvature is measured over twice this length.
constexpr float kBankPerCurvature = 22;
constexpr float kSteepestBank = 0.32f;
constexpr float kEndFade = 24;

constexpr float kHillHeight = 30;
constexpr float kHillFoot = 4;
constexpr float kHillCrest = 62;
constexpr float kHillRoughness = 0.62f;  // Metres of relief for each metre from the track.
constexpr float kRoughestAt = 45;
constexpr float kHillSize = 42;
constexpr float kCliffHeight = 17;
constexpr float kCliffDepth = 13;
constexpr float kCragSize = 11;

constexpr float kPitBankWidth = 2;
constexpr float kStreamClimb = 0.6f;  // The share of the valley side that a river's bed climbs.
constexpr float kPatternLength = 16;  // The ground's pattern repeats after this.

float Square(float value) { return value * value; }

float Bump(const TrackFeature& mound, const Vector2& point) {
  const float distance = glm::length((point - mound.at) / (mound.size * 0.5f));
  return mound.height * glm::smoothstep(0.f, 1.f, 1 - distance);
}

// A rounded rectangle whose value climbs from 0 at the edge to 1 at kPitBankWidth inside it. For a
// pit of size {6, 10}, a point 2 to the right of the middle is 1 from the edge and gives 0.5. A
// pit less than 4 across never reaches 1, even at its middle.
float Hollow(const TrackFeature& pit, const Vector2& point) {
  const Vector2 half = pit.size * 0.5f;
  const float rounding = std::min(half.x, half.y);
  const Vector2 beyondCore = glm::max(glm::abs(point - pit.at) - half + rounding, 0.f);
  return Clamp01((rounding - glm::length(beyondCore)) / kPitBankWidth);
}

}  // namespace

// Keys must be in ascending z, since the first one beyond z ends the search. With one key {40, 6}
// and a length of 160, z = 20 gives 3 on the way up and z = 100 gives 3 on the way down. From
// `length` onwards the answer is 0, which lets Bank sample past the end.
float TrackCurve::At(float z, float length) const {
  Vector2 from{0, 0};
  for (size_t i = 0; i <= keys.size(); ++i) {
    const Vector2 to = i < keys.size() ? keys[i] : Vector2(length, 0);
    if (z < to.x)
      return Lerp(from.y, to.y, glm::smoothstep(0.f, 1.f, InverseLerp(from.x, to.x, z)));
    from = to;
  }
  return 0;
}

void TrackFeature::Describe(Fields& fields) {
  REQUIRED_FIELD(at);
  REQUIRED_FIELD(size);
  FIELD(height);
  // A second name for the same member, so the later of the two to be read would stand for both.
  fields.Add("depth", height);
}

void TrackShape::Describe(Fields& fields) {
  REQUIRED_FIELD(length);
  FIELD(seed);
  FIELD(bend);
  FIELD(rise);
  FIELD(widen);
  FIELD(bowl);
  FIELD(trail);
  FIELD(leftCliff);
  FIELD(rightCliff);
  FIELD(mounds);
  FIELD(pits);
  // Multiples of 16 are also multiples of kRowStep and kValleyRowStep, so both grids have a row
  // exactly at the end.
  if (length <= 0 || std::fmod(length, kPatternLength) != 0) {
    fields.Error("a track's length must be a multiple of 16");
  }
}

// 0 at both ends and beyond them, 1 from kEndFade inwards. A chunk shorter than 48 never gets to
// 1.
float TrackShape::AwayFromEnds(float z) const {
  return glm::smoothstep(0.f, kEndFade, std::min(z, length - z));
}

float TrackShape::FloorHalfWidth(float z) const { return kFloorHalfWidth + widen.At(z, length); }

float TrackShape::TrailCenter(float z) const {
  return kTrailWander * std::sin(2 * kPi * z / kTrailWavelength + seed) * AwayFromEnds(z);
}

float TrackShape::TrailHalfWidth(float z) const { return kTrailHalfWidth + trail.At(z, length); }

// The noise at the ends depends on x alone, not on the seed or z, so two chunks with different
// seeds still agree there.
float TrackShape::Mottle(float x, float z, float featureSize) const {
  const float atEnds = Noise(x / featureSize, 0.5f);
  const float own = Noise(x / featureSize + seed * 7.3f, z / featureSize + seed * 3.1f);
  return Lerp(atEnds, own, AwayFromEnds(z));
}

// The second difference of the bend gives its curvature, and tanh keeps the slope within
// kSteepestBank. A curvature of 0.01 to the right gives about -0.19, which lowers the right side
// and lifts the outside of the turn.
float TrackShape::Bank(float z) const {
  const float curvature =
      (bend.At(z + kBankSpan, length) - 2 * bend.At(z, length) + bend.At(z - kBankSpan, length)) /
      Square(kBankSpan);
  return -kSteepestBank * std::tanh(curvature * kBankPerCurvature / kSteepestBank) *
         AwayFromEnds(z);
}

float TrackShape::TrackHeight(float x, float z) const {
  const float floor = FloorHalfWidth(z);
  const float rim = floor + kShoulder;
  // Past the rim the bank and the dish keep the value they have at the rim.
  const float inside = std::clamp(x, -rim, rim);
  const float dish = bowl.At(z, length);
  // In a half-pipe the curve of the floor takes the shoulder's place.
  const float shoulder = std::max(0.f, kShoulderHeight - dish / 3);
  // On a plain track the rim stands 0.35 + 1.7 = 2.05 above the centre line. A bowl of 3 leaves
  // 0.7 of the shoulder, and the rim is then at 4.05.
  float height = rise.At(z, length) - kSlope * z + Bank(z) * inside +
                 (kCamber + dish) * Square(inside / rim) +
                 shoulder * Square(InverseLerp(floor, rim, std::abs(x)));
  for (const TrackFeature& mound : mounds) height += Bump(mound, {x, z});
  return height;
}

float TrackShape::ValleyX(int side, size_t column, float z) const {
  return side * (Rim(z) + kVerge + kValleyColumns[column]);
}

// A positive cliff adds crag, while a negative one shrinks hill and relief: at -1 the node lies
// level with the rim. At a cliff of 1 the crag is between 8.5 and 25.5 high from 13 outwards.
float TrackShape::ValleyNodeHeight(int side, size_t column, float z) const {
  const float out = kValleyColumns[column];
  const float cliff = (side < 0 ? leftCliff : rightCliff).At(z, length);
  const float hill = kHillHeight * glm::smoothstep(-kHillFoot * 3, kHillCrest, out - kHillFoot);
  const float relief =
      (Mottle(side * out, z, kHillSize) - 0.5f) * kHillRoughness * std::min(out, kRoughestAt);
  const float crag = kCliffHeight * std::max(cliff, 0.f) * glm::smoothstep(0.f, kCliffDepth, out) *
                     (0.5f + Mottle(side * out, z, kCragSize));
  return TrackHeight(side * Rim(z), z) + (hill + relief) * (1 + std::min(cliff, 0.f)) + crag;
}

// Follows the valley's coarse triangles, so that what stands there neither floats nor sinks.
float TrackShape::ValleyHeight(float x, float z) const {
  const int side = x < 0 ? -1 : 1;
  const float out = std::abs(x) - Rim(z) - kVerge;
  const float near = std::floor(z / kValleyRowStep) * kValleyRowStep;
  const float along = (z - near) / kValleyRowStep;
  const auto node = [&](size_t column, int row) {
    return ValleyNodeHeight(side, column, near + row * kValleyRowStep);
  };
  if (out <= kValleyColumns[0]) {
    return Lerp(TrackHeight(side * Rim(z), z), Lerp(node(0, 0), node(0, 1), along),
                out / kValleyColumns[0]);
  }
  size_t inner = 0;
  while (inner + 2 < kValleyColumns.size() && kValleyColumns[inner + 1] < out) ++inner;
  const float across = InverseLerp(kValleyColumns[inner], kValleyColumns[inner + 1], out);
  // Each cell is split along the diagonal from the inner near node to the outer far one, as
  // ValleySide::AddRow splits it; the two must change together. With across 0.75 and along 0.25
  // the weights are 0.25, 0.5 and 0.25.
  const float third = across > along ? node(inner + 1, 0) : node(inner, 1);
  return node(inner, 0) * (1 - std::max(across, along)) + third * std::abs(across - along) +
         node(inner + 1, 1) * std::min(across, along);
}

float TrackShape::Height(float x, float z) const {
  return std::abs(x) <= Rim(z) + kVerge ? TrackHeight(x, z) : ValleyHeight(x, z);
}

Vector3 TrackShape::Place(const Vector3& point) const {
  return {bend.At(point.z, length) + point.x, Height(point.x, point.z) + point.y, point.z};
}

Vector3 TrackShape::Normal(float x, float z) const {
  constexpr float kStep = 0.5f;
  const Vector3 across = Place({x + kStep, 0, z}) - Place({x - kStep, 0, z});
  const Vector3 along = Place({x, 0, z + kStep}) - Place({x, 0, z - kStep});
  // The order matters: along cross across points up, the reverse would point down.
  return Normalized(glm::cross(along, across));
}

float TrackShape::Wetness(float x, float z) const {
  float wetness = 0;
  for (const TrackFeature& pit : pits) wetness = std::max(wetness, Hollow(pit, {x, z}));
  return wetness;
}

Vector3 TrackShape::Dig(float x, float z) const {
  Vector3 point = Place({x, 0, z});
  for (const TrackFeature& pit : pits) {
    const float hollow = Hollow(pit, {x, z});
    if (hollow == 0) continue;
    // This is 0 on the track. Where the valley stands 10 above the track's height, the bed rises
    // by 6.
    const float climb = kStreamClimb * (point.y - TrackHeight(x, z));
    // The bed takes its height from the pit's middle, so it is level across the track but still
    // follows the slope along z.
    point.y = Lerp(point.y, TrackHeight(pit.at.x, z) - pit.height + climb, hollow);
  }
  return point;
}

}  // namespace tg
