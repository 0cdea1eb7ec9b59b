// Builds a chunk's ground from its shape, and sets down on it all that is authored in track space.
#pragma once

#include "engine/scene/component.h"
#include "game/level/track/track_shape.h"

namespace tg {

class BiomeArtKit;
class MeshCollider;
class MeshRenderer;

// Says that the object's position within its chunk is in track space, and so are the points of a
// spline or a waypoint path on it.
class OnTrack : public Component {
 public:
  bool lean = false;  // It lies flat on the ground and heads along the track.
  float room = 0;     // The radius that scenery keeps free.
  float shadow = 0;   // The radius of the shade under it; not for use inside a variant.

  void Describe(Fields& fields) override;
};

// Goes on a child of the chunk, at the chunk's origin, beside a MeshRenderer and a MeshCollider.
// The chunk may be moved, but not turned or scaled.
class TrackGround : public Component {
 public:
  const TrackShape& Shape() const { return shape; }
  // Grows the kit's scenery, the same every time for the same shape.
  void Plant(const BiomeArtKit& kit);

  void Describe(Fields& fields) override;
  void OnCreated() override;

 private:
  void SettleObjects();
  void Settle(const OnTrack& mark, const Vector3& authored);
  void AddKillZones();

  TrackShape shape;
  Ref<MeshCollider> bounds;
  Ref<MeshRenderer> shade;
  // Each is x, z and radius in track space.
  std::vector<Vector3> clearings;
  std::vector<Vector3> shadows;
};

}  // namespace tg
