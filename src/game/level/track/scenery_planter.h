// Grows trees, fences, flowers and the like beside a track, by an art kit's rules.
#pragma once

#include <span>

#include "engine/base/random.h"
#include "engine/scene/template.h"

namespace tg {

class TrackShape;
struct SceneryRule;

class SceneryPlanter {
 public:
  // Circles on the ground: x, z and radius in track space.
  using Circles = std::vector<Vector3>;
  using Choices = std::span<const Template* const>;

  SceneryPlanter(const TrackShape& shape, SceneObject& parent, Circles taken, Circles shadows);

  void Plant(const SceneryRule& rule, Choices choices);
  const Circles& Shadows() const { return shadows; }

 private:
  void PlantRow(const SceneryRule& rule, Choices choices, int side);
  void PlantOne(const SceneryRule& rule, Choices choices, int side);
  bool IsFree(const Vector2& spot, float room) const;
  bool Suits(const SceneryRule& rule, const Vector2& spot) const;
  void Put(Choices choices, const Vector3& position, const Quaternion& rotation,
           const Vector3& scale);

  const TrackShape& shape;
  SceneObject& parent;
  Circles taken;
  Circles shadows;
  RandomStream random;
};

}  // namespace tg
