/*
 * Builds small chunks from text and checks what their spawners put on them, then does the same for
 * the mesh combiner. FlatChunk supplies a chunk with a floor, and Place takes it through
 * population in the order the spawners need: start with a biome, complete, gameplay objects, one
 * frame. The results are counted over the whole scene, so a count includes what earlier placements
 * in the same test left standing.
 */
#include "engine/render/mesh_renderer.h"
#include "game/level/biome_definition.h"
#include "game/level/mesh_combiner.h"
#include "game/level/spawners/spawn_zone.h"
#include "game/level/spawners/waypoint_path.h"
#include "game/run/mounts/mount_base.h"
#include "game/run/pickups/coins.h"
#include "game/run/pickups/hazards.h"
#include "game/run/pickups/pads.h"
#include "support/mountain_test.h"

namespace tg {
namespace {

using testing::SizeIs;

class SpawnersTest : public MountainTest {
 protected:
  // A chunk with a level floor at y = 0.
  static LevelChunk& FlatChunk(const std::string& children) {
    // The box is 2 high and centred at -1, which puts its top face at -1 + 1 = 0. Its Ground layer
    // is the one the spawn zones below name in their ground check. The given text lands inside the
    // list of children, so it may hold several objects separated by commas.
    return *Spawn(R"({LevelChunk: {startPoint: ., endPoint: .}, children: [
        {layer: Ground, BoxCollider: {size: [99, 2, 99], center: [0, -1, 0]}}, )" +
                  children + "]}")
                ->GetComponent<LevelChunk>();
  }
  static void Place(LevelChunk& chunk, const std::string& biome = "Moo Meadows") {
    chunk.RunPopulationStart(Assets::Find<BiomeDefinition>(biome));
    chunk.RunPopulationComplete();
    chunk.SpawnGameplayObjects();
    RunFrames(1);
  }
};

TEST_F(SpawnersTest, APathIsSampledByLengthAndSkipsEmptySegments) {
  // The repeated points make two segments of no length; the other two are 10 long each, which
  // gives 20.
  SceneObject* object =
      Spawn("{WaypointPath: {waypoints: [0, 0, [0, 0, 10], [0, 0, 10], [10, 0, 10]]}}");
  const WaypointPath& path = *object->GetComponent<WaypointPath>();
  EXPECT_EQ(path.GetPathLength(), 20);
  // Only the position of the object shifts the samples. At 0.75 the path has run 15, which is 5
  // into the last segment: [5, 0, 10] plus the shift of 5 in x gives [10, 0, 10], with the turn
  // ignored. A share beyond 1 yields plain zero, without the shift.
  object->SetPosition({5, 0, 0});
  object->Rotate({0, 90, 0});
  for (const auto& [t, point] : {std::pair(0.f, Vector3(5, 0, 0)),
                                 {0.25f, {5, 0, 5}},
                                 {0.5f, {5, 0, 10}},
                                 {0.75f, {10, 0, 10}},
                                 {1.5f, {0, 0, 0}}}) {
    EXPECT_EQ(path.GetPointAtPathPercentage(t), point) << t;
  }
}

TEST_F(SpawnersTest, CoinsAreSpacedFromTheStartOfTheirPath) {
  Place(FlatChunk(R"({CoinSpawner: {waypoints: [0, [0, 0, 10]],
                                    spawnConfig: {coinTemplate: Scrap Coin}}})"));
  const std::vector<Coin*> coins = FindAllInScene<Coin>();
  // Ten coins at z = 0 to 9: the first sits on the start of the path, and none sits on its end at
  // 10.
  ASSERT_THAT(coins, SizeIs(10));
  for (int i = 0; i < 10; ++i) EXPECT_NEAR(coins[i]->Object()->Position().z, i, 1e-4);
}

TEST_F(SpawnersTest, AZoneVisitsEveryCellSixAtATime) {
  LevelChunk& chunk = FlatChunk(R"({position: [0, 2, 0], scale: [4, 1, 3], SpawnZone: {spawnConfig:
      {fallbackObject: Scrap Coin, density: 1, poolSize: 40, groundCheckMask: [Ground]}}})");
  chunk.RunPopulationStart(AssetLoader::LoadBiome("Moo Meadows"));
  // Updates place only a part, six obstacles after three of them, and completing the population
  // does the rest in one go. The final 26 stays below the pool size of 40, so the pool does not
  // cap the count.
  for (int update = 0; update < 3; ++update) chunk.RunPopulationUpdate();
  EXPECT_THAT(FindAllInScene<Obstacle>(), SizeIs(6));
  chunk.RunPopulationComplete();
  EXPECT_THAT(FindAllInScene<Obstacle>(), SizeIs(5 * 5 + 1));

  // What the zone has placed goes away with its chunk, once a frame has passed.
  chunk.Object()->Destroy();
  RunFrames(1);
  EXPECT_THAT(FindAllInScene<Obstacle>(), SizeIs(0));
}

TEST_F(SpawnersTest, AZoneNarrowerThanItsPaddingIsOneCellAcross) {
  Place(FlatChunk(R"({position: [0, 2, 0], scale: 0.5, SpawnZone: {spawnConfig:
      {fallbackObject: Scrap Coin, density: 1, poolSize: 40, groundCheckMask: [Ground]}}})"));
  const std::vector<Obstacle*> placed = FindAllInScene<Obstacle>();
  EXPECT_THAT(placed, SizeIs(2 * 3 + 1));
  // The corners of a square of side 0.5 lie about 0.35 from its centre, so 0.4 holds the objects
  // inside the zone. It also shows that they were set down on the floor, as the zone itself hangs
  // at a height of 2.
  for (const Obstacle* obstacle : placed)
    EXPECT_LT(glm::length(obstacle->Object()->Position()), 0.4);
}

TEST_F(SpawnersTest, ABoostIsPlacedAgainOnlyWhenItsChunkHasMoved) {
  LevelChunk& chunk = FlatChunk("{SpeedBoostSpawner: {spawnConfig: Boost Pads}}");
  Place(chunk);
  // The second placement at the same spot adds nothing. After the move to z = 200 a second boost
  // appears while the first still stands.
  Place(chunk);
  EXPECT_THAT(FindAllInScene<SpeedBoost>(), SizeIs(1));
  chunk.PositionStartAtPoint({0, 0, 200});
  Place(chunk);
  EXPECT_THAT(FindAllInScene<SpeedBoost>(), SizeIs(2));
}

TEST_F(SpawnersTest, EachPlacementRollsItsVariantAndItsMount) {
  LevelChunk& chunk = FlatChunk(R"({MountSpawner: {spawnConfig: Parked Car}},
      {name: Section, use: One Of, lists: [[], [], []]})");
  constexpr int kPlacements = 200;
  int cars = 0;
  std::array<int, 3> shown{};
  for (int placement = 0; placement < kPlacements; ++placement) {
    Place(chunk);
    // The sum works as a tally of placements with a car only if the car of the previous placement
    // is gone by the time of this count.
    cars += FindAllInScene<MountBase>().size();
    const int chosen = chunk.GetChunkInfo().subSectionIndexes.at(0);
    ++shown.at(chosen);
    for (int i = 0; i < 3; ++i) {
      // Exactly the child that the chunk info names is active, and the other two are switched off.
      ASSERT_EQ(chunk.Object()->Find("Section")->Child(i)->IsActive(), i == chosen);
    }
  }
  EXPECT_NEAR(cars, kPlacements * AssetLoader::LoadBiome("Moo Meadows")->GetCarMountSpawnChance(),
              25);
  // With three equal chances each variant should come up about 67 times, so more than 40 leaves
  // ample room for luck.
  EXPECT_THAT(shown, testing::Each(testing::Gt(kPlacements / 5)));
}

TEST_F(SpawnersTest, TheCombinerSplitsAtTheVertexLimitAndSparesTaggedObjects) {
  SceneObject* root = Spawn(R"({children: [{for: i, in: "1..4", MeshRenderer: {material: Toon}},
      {name: Kept, tag: DontCombine, MeshRenderer: {material: Toon}}]})");
  const auto mesh = std::make_shared<Mesh>();
  // Three meshes make 60,000 vertices and still fit into one; a fourth would make 80,000, so it
  // starts a second mesh.
  mesh->SetGeometry(std::vector<MeshVertex>(20'000), {0, 1, 2});
  for (auto* renderer : root->GetComponentsInChildren<MeshRenderer>()) renderer->SetMesh(mesh);
  MeshCombiner::CombineChildMeshes(*root, true);
  RunFrames(1);

  std::vector<std::pair<std::string, size_t>> left;
  for (const auto* renderer : root->GetComponentsInChildren<MeshRenderer>()) {
    left.emplace_back(renderer->Name(), renderer->GetMesh()->Vertices().size());
  }
  EXPECT_EQ(left, (decltype(left){{"Kept", 20'000},
                                  {"Toon Generated Mesh", 60'000},
                                  {"Toon Generated Mesh", 20'000}}));
  // Generated meshes live until the active scene changes, and the combiner must then let go of
  // them all.
  Scenes::OnActiveSceneChanged.Raise();
  EXPECT_EQ(MeshCombiner::CreatedMeshCount(), 0);
}

}  // namespace
}  // namespace tg
