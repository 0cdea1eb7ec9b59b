/*
 * Carries a chunk from its template to a populated piece of the path. RunPopulationStart settles
 * the variants and mounts and lists the populators; RunPopulationUpdate then moves one stage per
 * call, and RunPopulationComplete forces whatever stages remain before it closes. Splines have
 * their own sequence, taken step by step or finished at once by BuildSplines, and the art kit must
 * be applied before it, since it sets the meshes to build with. The two concrete chunks add their
 * start and end points.
 */
#include "game/level/level_chunk.h"

#include "engine/base/random.h"
#include "engine/render/spline_users.h"
#include "game/level/biome_art_kit.h"
#include "game/level/biome_definition.h"
#include "game/level/biome_swap.h"
#include "game/level/spawners/mount_spawner.h"
#include "game/level/track/track_ground.h"

namespace tg {
namespace {

// From a stream of its own, so that making a chunk does not disturb the game's draws.
std::string NewGuid() {
  static RandomStream stream;
  const uint64_t high = stream.Next();
  const uint64_t low = stream.Next();
  // The layout of a version 4 UUID: the fixed 4 is the version and the fixed a the variant. Four
  // bits of each random number go unused.
  return fmt::format("{:08x}-{:04x}-4{:03x}-a{:03x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF,
                     high & 0xFFF, low >> 52, low & 0xFFFF'FFFF'FFFF);
}

template <class T>
std::vector<Ref<T>> AllBelow(const SceneObject& root) {
  const std::vector<T*> found = root.GetComponentsInChildren<T>(Inactive::Include);
  return {found.begin(), found.end()};
}

IChunkPopulator* AsPopulator(Component* component) {
  // Null in gives null out, so one test by the caller covers both a missing component and one that
  // is no populator.
  return dynamic_cast<IChunkPopulator*>(component);
}

}  // namespace

void LevelChunkSubSection::Describe(Fields& fields) {
  // The children serve as the default choices. They are filled in before FIELD, so that an
  // authored list is read after them.
  if (SceneObject* object = Object(); object && sectionPossibilities.empty()) {
    for (SceneObject* child : object->Children()) sectionPossibilities.emplace_back(child);
  }
  FIELD(sectionPossibilities);
}

// An index outside the list hides every possibility. Null entries are skipped but still count, so
// the indexes stay stable.
void LevelChunkSubSection::ShowOnly(int index) {
  for (int i = 0; i < std::ssize(sectionPossibilities); ++i) {
    if (sectionPossibilities[i]) sectionPossibilities[i]->SetActive(i == index);
  }
}

void OuterChunkDecoration::EvaluateOutDecorationStatus(ChunkPositionType chunkPositionType,
                                                       const Vector3& chunkCenter) {
  // Negative is left of the centre. With the centre at x 10 and the decoration at x 6, side is -4:
  // it goes from a Right chunk and stays on a Left one. At exactly 0 it stays on both.
  const float side = Object()->Position().x - chunkCenter.x;
  if ((chunkPositionType == ChunkPositionType::Right && side < 0) ||
      (chunkPositionType == ChunkPositionType::Left && side > 0)) {
    Object()->SetActive(false);
    Object()->Destroy();
  }
}

LevelChunkBase::LevelChunkBase() : chunkID(NewGuid()) {}

void LevelChunkBase::OnCreated() {
  for (IChunkPopulator* populator : Object()->GetComponentsInChildren<IChunkPopulator>()) {
    populator->ConfirmPopulatorOnChunk();
  }
  chunkInfo = {Name(), {}};
}

void LevelChunkBase::OnStart() {
  ChunkBehaviours = AllBelow<Component>(*Object());
  // What was switched off on purpose must not come back with the next placement.
  std::erase_if(ChunkBehaviours, [](const auto& behaviour) { return !behaviour->IsEnabled(); });
}

void LevelChunkBase::SetBehavioursEnabled(bool enabled) {
  for (Component* behaviour : ChunkBehaviours) {
    // The list dates from OnStart, and a component may have gone since, as the spline builders do
    // once they have built.
    if (behaviour) behaviour->SetEnabled(enabled);
  }
}

void LevelChunkBase::PositionStartAtPoint(const Vector3& targetPoint) {
  // Moves the object so that its start point, not its origin, lands on the target. With the object
  // at z 10, its start at z 9 and a target of z 50, the object goes to z 51.
  Object()->SetPosition(targetPoint - (GetStartPosition() - Object()->Position()));
}

SceneObject* LevelChunkBase::CreateMarker(std::string name, const Vector3& offset) {
  SceneObject* marker = SceneObject::Create(std::move(name), Object());
  marker->SetPosition(Object()->Position() + offset);
  return marker;
}

void LevelChunkBase::RunPopulationStart(const BiomeDefinition* biome) {
  // The variants are chosen before the populators are gathered, so that the gathering sees the
  // chunk as it will be played.
  ChooseSubSections();
  RollMountSpawners(*biome);
  m_Biome = biome;
  populationStage = PopulationStage::Started;
  // Index and list are reset because a chunk can be populated again at a later placement.
  currentPopulaterIndex = 0;
  chunkPopulators.clear();
  for (IChunkPopulator* populator : Object()->GetComponentsInChildren<IChunkPopulator>()) {
    chunkPopulators.emplace_back(dynamic_cast<Component*>(populator));
    populator->PopulationStart(biome);
  }
}

void LevelChunkBase::ChooseSubSections() {
  const auto sections = Object()->GetComponentsInChildren<LevelChunkSubSection>();
  // A chunk without sections leaves its recorded indexes alone.
  if (sections.empty()) return;
  chunkInfo.subSectionIndexes.clear();
  for (LevelChunkSubSection* section : sections) {
    const int index = Random().Range(0, static_cast<int>(section->GetRootObjects().size()));
    section->ShowOnly(index);
    // Recorded in the order in which the sections were found, so each index belongs to the section
    // at the same position.
    chunkInfo.subSectionIndexes.push_back(index);
  }
}

void LevelChunkBase::RollMountSpawners(const BiomeDefinition& biome) {
  for (MountSpawner* spawner : Object()->GetComponentsInChildren<MountSpawner>()) {
    const float chance = spawner->GetMountClassification() == MountTypes::Glider
                             ? biome.GetGliderMountSpawnChance()
                             : biome.GetCarMountSpawnChance();
    // Each spawner makes its own draw. At a chance of 0.3, a draw of 0.7 switches it off and one
    // of 0.2 switches it on; a draw equal to the chance also switches it on.
    if (chance < Random().Value()) {
      spawner->DeactivateSpawner();
    } else {
      spawner->ActivateSpawner();
    }
  }
}

// One stage per call: the first call after the start only moves on, the second wakes the object,
// and the populators get their updates from the third.
void LevelChunkBase::RunPopulationUpdate() {
  switch (populationStage) {
    case PopulationStage::Started:
      populationStage = PopulationStage::Waking;
      break;
    case PopulationStage::Waking:
      Object()->SetActive(true);
      populationStage = PopulationStage::Populating;
      break;
    case PopulationStage::Populating:
      UpdatePopulators();
      break;
  }
}

void LevelChunkBase::UpdatePopulators() {
  // Also keeps the remainder below from dividing by zero.
  if (chunkPopulators.empty()) return;
  for (int round = 0; round < POPULATION_UPDATES_PER_FRAME; ++round) {
    // The index carries over between frames, so every populator gets its turn even if there are
    // more of them than rounds. It may stand one past the end: with 3 populators, 3 wraps to 0. A
    // missing populator still uses up its round.
    currentPopulaterIndex %= chunkPopulators.size();
    if (IChunkPopulator* populator = AsPopulator(chunkPopulators[currentPopulaterIndex++])) {
      populator->PopulationUpdate();
    }
  }
}

// Right after the start this takes two updates, one of which wakes the object, and no populator
// has had a PopulationUpdate by then. PopulationComplete must therefore be able to do all the work
// that is left.
void LevelChunkBase::RunPopulationComplete() {
  while (populationStage != PopulationStage::Populating) RunPopulationUpdate();
  for (Component* component : chunkPopulators) {
    if (IChunkPopulator* populator = AsPopulator(component)) populator->PopulationComplete();
  }
}

void LevelChunkBase::SpawnGameplayObjects() {
  for (auto* spawner : Object()->GetComponentsInChildren<IGameplayObjectSpawner>()) {
    spawner->SpawnObject();
  }
}

void LevelChunkBase::SpawnBiomeSwapObjects(const BiomeArtKit& artKit) {
  // The list is complete before the first swap, so the objects that are put in are not visited by
  // this loop.
  for (BiomeSwapObject* placeholder : Object()->GetComponentsInChildren<BiomeSwapObject>()) {
    placeholder->ReplaceFrom(artKit);
  }
  if (auto* ground = Object()->GetComponentInChildren<TrackGround>()) ground->Plant(artKit);
}

void LevelChunkBase::ApplySplineDataToChunk(const BiomeArtKit& artKit) {
  for (BiomeSwapSpline* swap : Object()->GetComponentsInChildren<BiomeSwapSpline>()) {
    swap->ApplySplineSwap(artKit);
  }
}

// Call this before BuildSplines, because a mesh that is swapped in later would miss the build.
void LevelChunkBase::ApplyKitToChunk(const BiomeArtKit& artKit) {
  SpawnBiomeSwapObjects(artKit);
  ApplySplineDataToChunk(artKit);
}

void LevelChunkBase::InitializeSplines() {
  isSplineStarted = true;
  splines = AllBelow<Spline>(*Object());
  splineBuilders = AllBelow<SplineUser>(*Object());
}

// InitializeSplines must come first: with both lists still empty, a step would mark the work
// complete. All splines are rebuilt before the first builder, and a last step sets the flag, so 2
// splines and 3 builders take 6 steps.
void LevelChunkBase::SplineUpdateStep() {
  if (splineIndex < splines.size()) {
    Spline& spline = *splines[splineIndex++];
    spline.Rebuild();
    // Only disabled here; the splines stay in place for the builders, and BuildSplines removes
    // them at the end.
    spline.SetEnabled(false);
    spline.Object()->SetActive(true);
  } else if (splineBuilderIndex < splineBuilders.size()) {
    SplineUser& builder = *splineBuilders[splineBuilderIndex++];
    builder.Rebuild();
    builder.UpdateCollider();
    builder.Remove();
    builder.Object()->SetActive(true);
  } else {
    isSplineGenComplete = true;
  }
}

void LevelChunkBase::BuildSplines() {
  // Work that was begun in steps is carried on from where it stands, not gathered again.
  if (!isSplineStarted) InitializeSplines();
  while (!isSplineGenComplete) SplineUpdateStep();
  // The flags stay set and the lists are emptied, so a second call does nothing.
  for (Spline* spline : splines) spline->Remove();
  splines = {};
  splineBuilders = {};
}

void LevelChunk::CreateNewStartAndEndObjects() {
  startPoint = CreateMarker("Start", -kForward);
  endPoint = CreateMarker("End", kForward);
}

void LevelChunk::Describe(Fields& fields) {
  REQUIRED_FIELD(startPoint);
  REQUIRED_FIELD(endPoint);
}

Vector3 LevelChunkSplit::GetEndPosition(int index) const {
  // Any other index is logged and then treated as 1.
  if (index != 0 && index != 1) LogError("index must be 0 or 1");
  return (index == 0 ? endPoint0 : endPoint1)->Position();
}

void LevelChunkSplit::CreateNewStartAndEndObjects() {
  startPoint = CreateMarker("Start", -kForward);
  endPoint0 = CreateMarker("End 0", kForward + kRight);
  endPoint1 = CreateMarker("End 1", kForward - kRight);
}

void LevelChunkSplit::Describe(Fields& fields) {
  REQUIRED_FIELD(startPoint);
  REQUIRED_FIELD(endPoint0);
  REQUIRED_FIELD(endPoint1);
}

REGISTER_COMPONENT(LevelChunk);
REGISTER_COMPONENT(LevelChunkSplit);
REGISTER_COMPONENT(LevelChunkSubSection);
REGISTER_COMPONENT(OuterChunkDecoration);

}  // namespace tg
