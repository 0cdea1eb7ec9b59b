// Holds every authored chunk, in each of its variants, to what the game needs of it.
#include <set>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/level/biome_definition.h"
#include "game/level/track/track_ground.h"
#include "game/run/pickups/market_entry_point.h"
#include "support/mountain_test.h"

namespace tg {
namespace {

// The speed in metres per second at which fruits are sent into a chunk.
constexpr float kCruise = 27;
constexpr float kLongestRoll = 30;  // Seconds.

// The parameter is a biome's name. Tests walk its chunks with ForEachChunk, and the variants
// within a chunk with ForEachVariant.
class ChunksTest : public MountainTest, public testing::WithParamInterface<const char*> {
 protected:
  const BiomeDefinition& Biome() const { return *AssetLoader::LoadBiome(GetParam()); }

  void ForEachChunk(const std::function<void(LevelChunk&)>& check) const {
    std::set<std::string> seen;
    for (const ChunkTemplates* kind :
         {&Biome().GetStartChunks(), &Biome().GetMarketChunks(), &Biome().GetBasicChunks(),
          &Biome().GetSmallChunks(), &Biome().GetEndingChunks()}) {
      for (const TemplateOf<LevelChunk>& source : *kind) {
        // A chunk can be listed under several kinds; its name is remembered so that it is checked
        // once.
        if (!seen.insert(source->Name()).second) continue;
        SCOPED_TRACE(source->Name());
        LevelChunk& chunk = *Instantiate(source);
        chunk.ApplyKitToChunk(*Biome().GetArtKit());
        chunk.BuildSplines();
        // The kit and the splines come first, then a frame, so that the check sees the chunk after
        // the engine has updated it.
        RunFrames(1);
        check(chunk);
        chunk.Object()->Destroy();
        // The frame lets the destruction take effect before the next chunk is made at the same
        // place; otherwise rays and fruits could meet both.
        RunFrames(1);
      }
    }
  }

  // Every variant of every sub-section is shown at least once.
  static void ForEachVariant(LevelChunk& chunk, const std::function<void()>& check) {
    const auto sections = chunk.Object()->GetComponentsInChildren<LevelChunkSubSection>();
    // Starting at 1 means that a chunk without sub-sections is still checked once.
    size_t most = 1;
    for (const auto* section : sections) most = std::max(most, section->GetRootObjects().size());
    for (size_t variant = 0; variant < most; ++variant) {
      SCOPED_TRACE(fmt::format("variant {}", variant));
      // Sections with fewer variants start over: with two and three variants, the rounds show 0,
      // 1, 0 and 0, 1, 2. Not every combination is tried. A section needs at least one root
      // object, as its count is the divisor.
      for (auto* section : sections) section->ShowOnly(variant % section->GetRootObjects().size());
      check();
    }
  }

  // The ground's vertices at one end, relative to the point where the chunks meet.
  static std::set<std::pair<int, int>> CrossSection(const LevelChunk& chunk, const Vector3& end) {
    const auto* ground = chunk.Object()->GetComponentInChildren<TrackGround>();
    std::set<std::pair<int, int>> millimetres;
    for (const StoredVertex& vertex : ground->GetComponent<MeshRenderer>()->GetMesh()->Vertices()) {
      const Vector3 offset = vertex.position - end;
      // Vertices more than a centimetre along the track from the end are not part of its edge.
      if (std::abs(offset.z) > 0.01f) continue;
      // Whole millimetres in a set merge vertices that share a position and put the points in a
      // fixed order, which lets two sections be compared point by point.
      millimetres.emplace(std::lround(offset.x * 1000), std::lround(offset.y * 1000));
    }
    return millimetres;
  }

  // A fresh fruit that nobody steers. It must reach the end or die; false if it died.
  static bool Roll(const LevelChunk& chunk, float x, float speed) {
    // The previous fruit is killed and a frame run, so that no state of an earlier roll carries
    // over.
    PlayerCharacter::KillCharacter();
    RunFrames(1);
    PlayerCharacter::SpawnCharacterAtPosition(kUp * 3.f);
    // At speed 0 the fruit is left where it spawned, 3 above the origin, which is how the revival
    // case is tried.
    if (speed > 0) PlaceFruit(chunk, {x, 1}, speed);
    const auto isOver = [&] {
      return PlayerCharacter::IsPlayerDead() ||
             PlayerCharacter::GetPlayerPosition().z > chunk.GetEndPosition().z;
    };
    const bool ended = Playtest::WaitUntil(isOver, kLongestRoll);
    const Vector3 position = PlayerCharacter::GetPlayerPosition();
    EXPECT_TRUE(ended) << "from x " << x << " at " << speed << " m/s it sticks at " << position.x
                       << ", " << position.z;
    // Running out of time also returns false, but has already failed the test above, whereas a
    // death is left to the caller to judge.
    if (!ended || PlayerCharacter::IsPlayerDead()) return false;
    EXPECT_GT(position.y, chunk.GetEndPosition().y - 1) << "it ends below the ground";
    EXPECT_LT(std::abs(position.x), 12) << "it ends outside the fences";
    return true;
  }
};

TEST_P(ChunksTest, BothEndsHaveTheCommonCrossSection) {
  std::set<std::pair<int, int>> common;
  // Two points match if they differ by at most 2 mm in both directions, which allows for rounding.
  const auto isNear = [](const auto& pair) {
    const auto& [a, b] = pair;
    return std::abs(a.first - b.first) <= 2 && std::abs(a.second - b.second) <= 2;
  };
  ForEachChunk([&](LevelChunk& chunk) {
    // The start of the first chunk sets the measure for both ends of all chunks in this biome.
    // Pointwise also requires the same number of points.
    if (common.empty()) common = CrossSection(chunk, chunk.GetStartPosition());
    for (const Vector3& end : {chunk.GetStartPosition(), chunk.GetEndPosition()}) {
      EXPECT_THAT(CrossSection(chunk, end), testing::Pointwise(testing::Truly(isNear), common));
    }
  });
}

TEST_P(ChunksTest, ARevivedFlockLandsOnBareGround) {
  ForEachChunk([&](LevelChunk& chunk) {
    ForEachVariant(chunk, [&] {
      for (float z : {0.1f, 4.f, 8.f, 12.f}) {
        for (float x : {-3.f, 0.f, 3.f}) {
          // The ray runs from a height of 3 down to -4, so the ground may lie somewhat above or
          // below zero; the first thing it hits must be the track.
          const auto hit = Physics::Raycast({x, 3, z}, -kUp, 7);
          ASSERT_TRUE(hit);
          EXPECT_TRUE(hit->collider->GetComponent<TrackGround>());
          // On level ground a sphere of radius 1 with its centre 1.5 above the hit stays half a
          // metre clear, so what it finds is an obstacle and not the ground.
          EXPECT_THAT(Physics::OverlapSphere(hit->point + kUp * 1.5f, 1), testing::IsEmpty());
        }
      }
    });
  });
}

TEST_P(ChunksTest, AFruitLeftAloneNeverSticksAndSurvivesTheMiddle) {
  AddPlayer();
  ForEachChunk([&](LevelChunk& chunk) {
    // Without its gate, a market can be rolled through like any other chunk.
    for (auto* gate : chunk.Object()->GetComponentsInChildren<MarketEntryPoint>()) {
      gate->Object()->SetActive(false);
    }
    ForEachVariant(chunk, [&] {
      EXPECT_TRUE(Roll(chunk, 0, kCruise)) << "the middle is deadly";
      EXPECT_TRUE(Roll(chunk, 0, 0)) << "a revived fruit dies again";
      // Off the middle a fruit may die, so the result is ignored; the checks inside Roll still
      // fail if it sticks, sinks or leaves the track.
      for (float x : {-6.f, -3.f, 3.f, 6.f}) Roll(chunk, x, kCruise);
    });
  });
}

// A run's pool holds the chunks that all biomes have once for each of its two biomes.
TEST_F(MountainTest, ChunksOfOneShapeShareTheirGroundAndItsCollisionTree) {
  // The chunk is not destroyed here, so the meshes are compared by address while the chunks that
  // use them still stand.
  const auto groundOf = [](const TemplateOf<LevelChunk>& source, const char* biome) {
    LevelChunk& chunk = *Instantiate(source);
    chunk.ApplyKitToChunk(*AssetLoader::LoadBiome(biome)->GetArtKit());
    return chunk.Object()
        ->GetComponentInChildren<TrackGround>()
        ->GetComponent<MeshRenderer>()
        ->GetMesh();
  };
  const ChunkTemplates& common = AssetLoader::LoadBiome("Moo Meadows")->GetStartChunks();
  const ChunkTemplates& basic = AssetLoader::LoadBiome("Moo Meadows")->GetBasicChunks();
  // This makes sure that both biomes start with the same chunk; otherwise the comparison of their
  // meshes would prove nothing.
  ASSERT_EQ(common.front()->Name(),
            AssetLoader::LoadBiome("Icy Incline")->GetStartChunks().front()->Name());
  ASSERT_GE(basic.size(), 2u);
  const Mesh* meadow = groundOf(common.front(), "Moo Meadows");
  const Mesh* ice = groundOf(common.front(), "Icy Incline");
  EXPECT_EQ(meadow, ice);
  EXPECT_TRUE(meadow->CollisionTree());
  // Two different shapes must not share a mesh, or the equality above could come from one mesh
  // serving for everything.
  EXPECT_NE(groundOf(basic[0], "Moo Meadows"), groundOf(basic[1], "Moo Meadows"));
}

// Ground without water has its biome's ground with the ripples stopped, so that it stands still
// while the game's time runs; ground with water ripples.
TEST_F(MountainTest, OnlyGroundWithWaterRipplesWithTheTime) {
  const BiomeDefinition& ice = *AssetLoader::LoadBiome("Icy Incline");
  // Equal speeds fall together in the sets. The dry one must hold exactly the value 0, which also
  // requires at least one dry chunk, and as a set is sorted, a first wet speed above 0 means that
  // all are.
  std::set<float> wet;
  std::set<float> dry;
  for (const TemplateOf<LevelChunk>& source : ice.GetBasicChunks()) {
    LevelChunk& chunk = *Instantiate(source);
    chunk.ApplyKitToChunk(*ice.GetArtKit());
    const auto& ground = *chunk.Object()->GetComponentInChildren<TrackGround>();
    const float speed =
        ground.GetComponent<MeshRenderer>()->SharedMaterial()->GetFloat("_RippleSpeed");
    (ground.Shape().pits.empty() ? dry : wet).insert(speed);
  }
  EXPECT_THAT(dry, testing::ElementsAre(0));
  ASSERT_FALSE(wet.empty());
  EXPECT_GT(*wet.begin(), 0);
}

// Runs the TEST_P cases once per biome; the TEST_F cases above name their biomes themselves and
// run once.
INSTANTIATE_TEST_SUITE_P(Biomes, ChunksTest,
                         testing::Values("Moo Meadows", "Icy Incline", "Tornado Town",
                                         "Nursery Slope"));

}  // namespace
}  // namespace tg
