// An authored piece of mountain with a start and an end, and the stages in which each placement of
// it is filled with variants, obstacles and pickups.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class BiomeArtKit;
class BiomeDefinition;
class Spline;
class SplineUser;

// Fills a part of a chunk in small steps, so that no frame stalls.
class IChunkPopulator {
 public:
  virtual void ConfirmPopulatorOnChunk() = 0;
  virtual void PopulationStart(const BiomeDefinition* biome) = 0;
  virtual void PopulationUpdate() = 0;
  virtual void PopulationComplete() = 0;

 protected:
  ~IChunkPopulator() = default;
};

// Places its objects in one go, when its chunk becomes the next one ahead of the player.
class IGameplayObjectSpawner {
 public:
  virtual void SpawnObject() = 0;

 protected:
  ~IGameplayObjectSpawner() = default;
};

struct LevelChunkInfo {
  std::string name;
  std::vector<int> subSectionIndexes;
};

enum class ChunkPositionType { Solo, Left, Right };

// Each placement of the chunk shows one of the variants. Author them all active: only active
// objects are dressed in the biome's art.
class LevelChunkSubSection : public Component {
 public:
  const std::vector<Ref<SceneObject>>& GetRootObjects() const { return sectionPossibilities; }
  void ShowOnly(int index);
  void Describe(Fields& fields) override;

 private:
  std::vector<Ref<SceneObject>> sectionPossibilities;  // All its children, unless listed.
};

// Scenery that goes when a neighbouring chunk would stand on it.
class OuterChunkDecoration : public Component {
 public:
  void EvaluateOutDecorationStatus(ChunkPositionType chunkPositionType, const Vector3& chunkCenter);
};

class LevelChunkBase : public Component {
 public:
  static constexpr int POPULATION_UPDATES_PER_FRAME = 6;

  LevelChunkBase();

  virtual Vector3 GetStartPosition() const = 0;
  virtual Vector3 GetEndPosition() const = 0;
  virtual void PositionStartAtPoint(const Vector3& targetPoint);
  virtual void CreateNewStartAndEndObjects() = 0;

  const LevelChunkInfo& GetChunkInfo() const { return chunkInfo; }
  const std::string& GetChunkGUID() const { return chunkID; }

  void RunPopulationStart(const BiomeDefinition* biome);
  void RunPopulationUpdate();
  void RunPopulationComplete();
  void SpawnGameplayObjects();

  // These switch renderers and colliders too, so a chunk that waits in the pool costs nothing.
  void ActivateChunkBehaviours() { SetBehavioursEnabled(true); }
  void DeactivateChunkBehaviours() { SetBehavioursEnabled(false); }

  void SpawnBiomeSwapObjects(const BiomeArtKit& artKit);
  void ApplySplineDataToChunk(const BiomeArtKit& artKit);
  void ApplyKitToChunk(const BiomeArtKit& artKit);

  void InitializeSplines();
  void SplineUpdateStep();
  // Leaves the meshes and colliders, and removes the components that made them.
  void BuildSplines();
  bool IsSplineGenComplete() const { return isSplineGenComplete; }

  void OnCreated() override;
  void OnStart() override;

 protected:
  SceneObject* CreateMarker(std::string name, const Vector3& offset);

 private:
  enum class PopulationStage { Started, Waking, Populating };

  void ChooseSubSections();
  void RollMountSpawners(const BiomeDefinition& biome);
  void UpdatePopulators();
  void SetBehavioursEnabled(bool enabled);

  LevelChunkInfo chunkInfo;
  std::string chunkID;
  const BiomeDefinition* m_Biome = nullptr;
  std::vector<Ref<Component>> ChunkBehaviours;

  std::vector<Ref<Component>> chunkPopulators;
  size_t currentPopulaterIndex = 0;
  PopulationStage populationStage = PopulationStage::Started;

  std::vector<Ref<Spline>> splines;
  std::vector<Ref<SplineUser>> splineBuilders;
  size_t splineIndex = 0;
  size_t splineBuilderIndex = 0;
  bool isSplineStarted = false;
  bool isSplineGenComplete = false;
};

class LevelChunk : public LevelChunkBase {
 public:
  Vector3 GetStartPosition() const override { return startPoint->Position(); }
  Vector3 GetEndPosition() const override { return endPoint->Position(); }
  void CreateNewStartAndEndObjects() override;
  void Describe(Fields& fields) override;

 private:
  Ref<SceneObject> startPoint;
  Ref<SceneObject> endPoint;
};

// A chunk that forks.
class LevelChunkSplit : public LevelChunkBase {
 public:
  Vector3 GetStartPosition() const override { return startPoint->Position(); }
  Vector3 GetEndPosition() const override { return endPoint0->Position(); }
  Vector3 GetEndPosition(int index) const;
  void CreateNewStartAndEndObjects() override;
  void Describe(Fields& fields) override;

 private:
  Ref<SceneObject> startPoint;
  Ref<SceneObject> endPoint0;
  Ref<SceneObject> endPoint1;
};

}  // namespace tg
