// The lie of the land in one chunk: a trough-shaped track down a steady slope, between two valley
// sides. Every shape begins and ends with the same cross-section, so any two chunks join.
//
// Track space is (metres right of the centre line, metres above the ground, metres from the start).
#pragma once

#include "engine/assets/fields.h"

namespace tg {

// A quantity that eases from key to key along the track. Authored as [[z, value], ...].
struct TrackCurve {
  std::vector<Vector2> keys;

  // It is 0 at both ends of the chunk.
  float At(float z, float length) const;
  bool operator==(const TrackCurve&) const = default;
  friend void ReadValue(Fields& fields, const Node& node, TrackCurve& curve) {
    ReadValue(fields, node, curve.keys);
  }
};

// An oval bump; or, as a pit, a hollow with water in it that ends the run.
struct TrackFeature {
  Vector2 at{0};    // Its middle: x and z.
  Vector2 size{1};  // Across and along. A pit wider than the track is a river.
  float height = 1;

  void Describe(Fields& fields);
  bool operator==(const TrackFeature&) const = default;
};

class TrackShape {
 public:
  static constexpr float kSlope = 0.25f;
  static constexpr float kShoulder = 4;  // The width of the lip that curves up from the floor.
  static constexpr float kVerge = 1.2f;  // The level strip beyond it, where the fence stands.
  static constexpr float kRowStep = 2;
  static constexpr float kValleyRowStep = 8;
  // Metres outwards from the verge.
  static constexpr std::array kValleyColumns{3.f,  8.f,  14.f, 21.f, 29.f,
                                             39.f, 52.f, 70.f, 95.f, 135.f};

  float length = 160;
  int seed = 0;
  TrackCurve bend;       // Metres to the right. Bends bank by themselves.
  TrackCurve rise;       // Metres above the steady slope.
  TrackCurve widen;      // Metres added to each side of the floor.
  TrackCurve bowl;       // How far the floor's sides are lifted, for a half-pipe.
  TrackCurve trail;      // Metres added to each side of the worn trail.
  TrackCurve leftCliff;  // From 0, a gentle valley side, to 1, a gorge; below 0 it opens out.
  TrackCurve rightCliff;
  std::vector<TrackFeature> mounds;
  std::vector<TrackFeature> pits;

  void Describe(Fields& fields);
  bool operator==(const TrackShape&) const = default;

  // From the centre line to the foot and to the top of a shoulder.
  float FloorHalfWidth(float z) const;
  float Rim(float z) const { return FloorHalfWidth(z) + kShoulder; }
  float TrailCenter(float z) const;
  float TrailHalfWidth(float z) const;

  // From track space to the chunk's own. Pits count as filled.
  Vector3 Place(const Vector3& point) const;
  Vector3 Normal(float x, float z) const;
  // From 0 outside every pit to 1 on the bed of one.
  float Wetness(float x, float z) const;
  // The ground itself, pits dug out.
  Vector3 Dig(float x, float z) const;
  // The track-space x of a column of the valley's grid; `side` is -1 or 1.
  float ValleyX(int side, size_t column, float z) const;
  // Smooth noise from 0 to 1 that agrees where chunks meet.
  float Mottle(float x, float z, float featureSize) const;

 private:
  float Height(float x, float z) const;
  float TrackHeight(float x, float z) const;
  float ValleyHeight(float x, float z) const;
  float ValleyNodeHeight(int side, size_t column, float z) const;
  float Bank(float z) const;
  float AwayFromEnds(float z) const;
};

}  // namespace tg
