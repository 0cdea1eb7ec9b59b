// How a biome looks: its sky and light, the models that stand in for a chunk's placeholders, the
// surfaces of its splines, and the scenery that grows along the track.
#pragma once

#include "engine/render/held.h"
#include "engine/scene/template.h"
#include "game/level/biome_swap.h"

namespace tg {

class Material;
class Mesh;
class Obstacle;
class Texture;

// Where one type of object grows, on both sides of every chunk.
struct SceneryRule {
  BiomeObjectTypes type = BiomeObjectTypes::Tree1;
  Vector2 band{0, 30};  // Metres outwards from the track's rim; below 0 is on the track.
  float spacing = 10;   // Metres of track for each one, on each side.
  Vector2 size{1};      // The range of scales.
  float room = 0;       // The radius that it keeps to itself.
  float shadow = 0;     // The radius of the shade under it.
  float clumping = 0;   // From 0, spread evenly, to 1, in a few thickets.
  float gentlest = 0;   // The slopes that it grows on, in degrees.
  float steepest = 40;
  bool lean = false;    // It lies flat on the slope instead of standing upright.
  bool facing = false;  // Its front, -z, is turned to the track and to whoever comes down it.
  bool row = false;     // End to end along the band's inner edge, as a fence.

  void Describe(Fields& fields);
};

class BiomeArtKit : public Asset {
 public:
  static constexpr int kSkyboxFaces = 6;

  struct SplineSwap {
    Held<Mesh> mesh;
    Held<Material> material;

    void Describe(Fields& fields);
  };
  using ListContainer = std::vector<const Template*>;

  // Front, back, left, right, up and down.
  const Texture* GetSkybox(int textureRef) const;
  const Color& GetAmbientSkyColor() const { return ambientSkyColor; }
  const Color& GetAmbientEquatorColor() const { return ambientEquatorColor; }
  const Color& GetAmbientGroundColor() const { return ambientGroundColor; }
  const Color& GetFogColor() const { return fogColor; }

  const Template* GetObstacleTemplate() const { return obstacleToSpawn; }
  // False if the kit has nothing of that type.
  bool GetObjects(BiomeObjectTypes biomeObject, ListContainer& storage) const;
  const SplineSwap& GetSplineSwapData(BiomeSplineTypes splineType) const;
  // In order of precedence: later ones keep out of the room of earlier ones.
  const std::vector<SceneryRule>& GetScenery() const { return scenery; }

  // For tools that put a kit together; the game only reads kits.
  void SetLengthOfTemplatesList(size_t numberOfObjectTypes) {
    artKitTemplates.resize(numberOfObjectTypes);
  }
  void SetLengthOfSplinesList(size_t numberOfSplineTypes) {
    splineSwaps.resize(numberOfSplineTypes);
  }
  void AddObjectSlot(BiomeObjectTypes biomeObject);
  // One slot always remains.
  void RemoveObjectSlot(BiomeObjectTypes biomeObject);
  void SetObjectInSlot(BiomeObjectTypes biomeObject, size_t slotIndex, const Template* newObject);

  void Describe(Fields& fields) override;

 private:
  // Null, with an error, if the list does not reach to that type.
  ListContainer* SlotsOf(BiomeObjectTypes biomeObject);

  Held<Material> skybox;
  std::array<Held<Texture>, kSkyboxFaces> skyboxFaces;
  Color ambientSkyColor = kWhite;
  Color ambientEquatorColor = kWhite;
  Color ambientGroundColor = kWhite;
  Color fogColor = kWhite;
  TemplateOf<Obstacle> obstacleToSpawn;
  // Both are indexed by type, and authored as maps.
  std::vector<ListContainer> artKitTemplates;
  std::vector<SplineSwap> splineSwaps;
  std::vector<SceneryRule> scenery;
};

}  // namespace tg
