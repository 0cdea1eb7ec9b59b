// The marks in a chunk template that an art kit fills in, so that one chunk serves several biomes.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class BiomeArtKit;

enum class BiomeObjectTypes {
  Beam,
  Billboard,
  BreakableBarrier,
  Building_Small,
  Building_Medium,
  Building_Large,
  Building_Tunnel,
  Fence,
  Floor,
  Hill,
  Obstacle_Small,
  Obstacle_Vehicle,
  Ramp_Support,
  Ramp_Rope,
  Rock1,
  Rock2,
  Rock3,
  Rock4,
  Tower_Small,
  Tower_Large,
  Tower_Elevated,
  Tower_SupportStructure,
  Tree1,
  Tree2,
  Tree3,
  Wall,
  Deco_Animal1,
  Deco_Animal2,
  Deco_ExteriorHill,
  Deco_GroundAddition,
  Deco_Pole,
  Deco_RoadSign,
  Deco_SpawnZoneObject,
  Deco_Volume1,
  Deco_Volume2,
  Deco_Volume3,
  Deco_ValleyWall,
  Deco_MarketSign
};

enum class BiomeSplineTypes { SplineNarrow, SplineWide, SplineCollider, SplineGround };

class BiomeSwapObject : public Component {
 public:
  BiomeObjectTypes GetObjectType() const { return objectType; }
  void SetObjectType(BiomeObjectTypes newType) { objectType = newType; }
  // Puts one of the kit's objects of this type in its object's place, if the kit has any.
  void ReplaceFrom(const BiomeArtKit& kit);
  void Describe(Fields& fields) override;

 private:
  BiomeObjectTypes objectType = BiomeObjectTypes::Beam;
};

class BiomeSwapSpline : public Component {
 public:
  // Before the spline's mesh is built.
  void ApplySplineSwap(const BiomeArtKit& kit);
  void Describe(Fields& fields) override;

 private:
  BiomeSplineTypes splineType = BiomeSplineTypes::SplineNarrow;
};

}  // namespace tg
