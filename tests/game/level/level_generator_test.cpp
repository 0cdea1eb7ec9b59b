/*
 * Rolls a run down the mountain and checks the path laid ahead of the player: which biome and kind
 * of chunk a new piece gets, how pieces join, and what becomes of light, music and pooled objects.
 * LoadRun and EnterNextPiece drive the tests that need a moving run, and each step shifts the
 * window that Path() shows. In that window index 1 is the piece the player is on and the back is
 * the newest, so whatever is compared across a step has to be read before it.
 */
#include "engine/render/render_settings.h"
#include "game/core/audio/sound_effect.h"
#include "game/core/object_pool.h"
#include "game/core/timescale_manager.h"
#include "game/level/biome_art_kit.h"
#include "game/level/level_chunk_spawner.h"
#include "game/run/player_score_tracker.h"
#include "support/mountain_test.h"

namespace tg {
namespace {

using testing::Contains;
using testing::HasSubstr;

class LevelGeneratorTest : public MountainTest {
 protected:
  static void EnterNextPiece() { RollOnTo(""); }
  // Compares names, because a piece reports its source only through its chunk info; two templates
  // of one name would count as the same.
  static bool IsOneOf(const PathPiece& piece, const ChunkTemplates& templates) {
    return std::ranges::any_of(
        templates, [&](const auto& source) { return source->Name() == piece.GetChunkInfo().name; });
  }
};

TEST_F(LevelGeneratorTest, TheLineUpIsWalkedByDistance) {
  WorldBiomeLineUp lineUp;
  // The numbers are lengths of stretches, not starting points, so the second biome ends at 500 +
  // 1000 = 1500. A biome may be given by asset path or by bare name.
  lineUp.biomes = {
      {"Biomes/Moo Meadows.asset", 500}, {"Icy Incline", 1000}, {"Tornado Town", 2000}};
  const struct {
    float distance;
    std::string starting, upcoming;
    float next;
  } cases[] = {{0, "Moo Meadows", "Icy Incline", 500},
               {499, "Moo Meadows", "Icy Incline", 500},
               {500, "Icy Incline", "Tornado Town", 1500},
               {3600, "Tornado Town", "Tornado Town", kInfinity}};
  // A boundary belongs to the biome that begins there: 499 is still Moo Meadows, 500 is Icy
  // Incline. The distance to the next biome is counted from the start of the run, so 499 gives 500
  // and not 1. Beyond the last stretch, at 3600, the last biome is also its own successor and the
  // next boundary is infinitely far.
  for (const auto& [distance, starting, upcoming, next] : cases) {
    EXPECT_EQ(lineUp.GetStartingBiome(distance)->Name(), starting) << distance;
    EXPECT_EQ(lineUp.GetUpcomingBiome(distance)->Name(), upcoming) << distance;
    EXPECT_EQ(lineUp.GetDistanceToNextBiome(distance), next) << distance;
  }
  EXPECT_EQ(WorldBiomeLineUp().GetStartingBiome(0), nullptr);
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("No Biome Reference")));
}

TEST_F(LevelGeneratorTest, ASetTooSmallForTheWindowIsRefused) {
  // The lists hold 2, 4 and 1 chunks where 3, 5 and 3 are demanded, and there is no list of
  // endings at all. One starting chunk is enough, so exactly four errors are expected.
  AddContent(R"(
BiomeDefinition:
  Thin:
    artKit: Meadow Kit
    baseChunkSet:
      startingChunks: [Coin Lane]
      marketChunks: [Coin Lane, Coin Lane]
      levelChunks: [Coin Lane, Coin Lane, Coin Lane, Coin Lane]
      smallChunks: [Coin Lane]
)");
  Assets::Find<BiomeDefinition>("Thin");
  EXPECT_THAT(TakeErrors(), testing::UnorderedElementsAre(
                                HasSubstr("3 marketChunks"), HasSubstr("5 levelChunks"),
                                HasSubstr("3 smallChunks"), HasSubstr("1 endingChunks")));
}

TEST_F(LevelGeneratorTest, TimeStandsStillUntilThePathIsLaid) {
  Scenes::Load("Endless_Test_Level");
  RunFrames(10);
  EXPECT_TRUE(TimescaleManager::IsPaused());
  EXPECT_FALSE(LevelGenerator::IsLevelLoaded());
  ASSERT_TRUE(Playtest::WaitUntil(&LevelGenerator::IsLevelLoaded, 5));
  EXPECT_FALSE(TimescaleManager::IsPaused());
  EXPECT_EQ(Path().size(), 5);
  EXPECT_EQ(Path()[0].GetChunk()->Name(), "Moo Meadows : Summit Start");

  // The definition can be looked up, but this level has not loaded its chunks, so the spawner logs
  // an error and returns null.
  EXPECT_EQ(LevelChunkSpawner::GetBasicChunk(AssetLoader::LoadBiome("Tornado Town")), nullptr);
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Tornado Town not loaded")));
}

TEST_F(LevelGeneratorTest, PiecesFollowTheirFrequenciesAndAlwaysJoin) {
  LoadRun();
  int endings = 0;
  // Five pieces, 0 to 4, are laid at the start, so the first step appends number 5.
  for (int number = 5; number < 60; ++number) {
    // Both values must be taken before the step: afterwards Path()[1] is the next piece, and its
    // start is the joint measured here.
    const float distance = PlayerScoreTracker::GetDistanceTravelled();
    const Vector3 joint = Path()[1].GetChunkEndPoint();
    EnterNextPiece();
    EXPECT_EQ(PlayerCharacter::GetLastSafePosition(), joint + Vector3(0, 2, 0));
    EXPECT_EQ(LevelGenerator::IsCurrentlyInMarket(), Path()[1].IsMarketPiece());
    ASSERT_EQ(Path().size(), 5);
    for (size_t i = 1; i < Path().size(); ++i) {
      EXPECT_LT(
          glm::distance(Path()[i - 1].GetChunkEndPoint(), Path()[i].GetChunk()->GetStartPosition()),
          0.002f);
    }

    const PathPiece& newest = Path().back();
    const BiomeDefinition& biome = *newest.GetBiome();
    // The ending piece still belongs to Moo Meadows, since the count is raised only after this
    // check.
    EXPECT_EQ(biome.Name(), endings ? "Icy Incline" : "Moo Meadows");
    // The first piece chosen beyond 1500 must be an ending, whatever its number would have given.
    // It still uses up a number, so the rhythm below goes on unshifted.
    if (!endings && distance > 1500) {
      endings += IsOneOf(newest, biome.GetEndingChunks());
      EXPECT_EQ(endings, 1);
      continue;
    }
    // The market turn comes before the small one: 12 divides by both 4 and 3 and is a market, 9 is
    // small and 7 is basic.
    EXPECT_EQ(newest.IsMarketPiece(), number % 4 == 0);
    EXPECT_TRUE(IsOneOf(newest, number % 4 == 0   ? biome.GetMarketChunks()
                                : number % 3 == 0 ? biome.GetSmallChunks()
                                                  : biome.GetBasicChunks()))
        << "piece " << number;
  }
  EXPECT_EQ(endings, 1);
}

TEST_F(LevelGeneratorTest, TheLightBlendsOnEnteringTheNextBiomeAndTheTuneHolds) {
  LoadRun();
  const BiomeArtKit& meadow = *AssetLoader::LoadBiome("Moo Meadows")->GetArtKit();
  const BiomeArtKit& ice = *AssetLoader::LoadBiome("Icy Incline")->GetArtKit();
  const RenderSettings& now = RenderSettings::Current();
  RollOnTo("Mountain Pass");
  Wait(0.2);
  EXPECT_EQ(now.fogColor, meadow.GetFogColor());
  const auto& music = AudioManager::instance->GetMusicPlaying();
  ASSERT_TRUE(music);
  // Copies the name so that the check at the end compares against a fixed value.
  const std::string tune = music->name;

  EnterNextPiece();
  // The blend lasts about a second, so 0.45 lands near its middle and the further 0.7 passes its
  // end.
  Wait(0.45);
  EXPECT_NEAR(now.skybox->GetFloat("_Blend"), 0.5, 0.05);
  EXPECT_NEAR(now.fogColor.r, (meadow.GetFogColor().r + ice.GetFogColor().r) / 2, 0.01);
  Wait(0.7);
  EXPECT_NEAR(now.fogColor.r, ice.GetFogColor().r, 1e-5);
  // When the blend is over, the new textures move into the front slots and the blend factor falls
  // back to 0 instead of resting at 1.
  EXPECT_EQ(now.skybox->GetFloat("_Blend"), 0);
  EXPECT_EQ(now.skybox->GetTexture("_FrontTex"), ice.GetSkybox(0));
  // The blend must not write into the shared material asset, or the meadow would show the ice sky
  // on its next visit.
  EXPECT_EQ(Assets::Find<Material>("Meadow Sky")->GetTexture("_FrontTex"), meadow.GetSkybox(0));
  ASSERT_TRUE(music);
  EXPECT_EQ(music->name, tune);
  EXPECT_EQ(Audio::StartCount(Assets::Find<MusicReference>("Music_Ice")->GetEventName()), 0);
}

TEST_F(LevelGeneratorTest, TheTutorialSlopeKeepsItsOrderAndHasMarketsOnlyWhenAllowed) {
  LoadRun("Endless_Tutorial_Level");
  LevelGenerator::RestrictMarketSpawning();
  for (size_t i = 0; i < Path().size(); ++i) {
    EXPECT_EQ(Path()[i].GetChunkInfo().name, Path()[i].GetBiome()->GetStartChunks()[i]->Name());
  }
  // At one market in four pieces, eight steps would pass two market turns, so the restriction is
  // really put to the test.
  for (int piece = 0; piece < 8; ++piece) {
    EnterNextPiece();
    EXPECT_FALSE(Path().back().IsMarketPiece());
  }
  LevelGenerator::LiftMarketSpawningRestriction();
  EnterNextPiece();
  // The market comes with the very next piece after the restriction is lifted.
  EXPECT_TRUE(Path().back().IsMarketPiece());
}

TEST_F(LevelGeneratorTest, NoPoolTakesBackWhatStillLiesAhead) {
  LoadRun();
  while (PlayerScoreTracker::GetDistanceTravelled() < 20'000) {
    std::vector<std::pair<const SceneObject*, float>> ahead;
    for (const ObjectPool* pool : Scenes::Root()->GetComponentsInChildren<ObjectPool>()) {
      for (const SceneObject* object : pool->Object()->Children()) {
        const float z = object->Position().z;
        // Notes the active pooled objects beyond the end of the player's piece. A pool that reused
        // one of them too early would move it, which shows as a changed z.
        if (object->IsActive() && z > Path()[1].GetChunkEndPoint().z) ahead.emplace_back(object, z);
      }
    }
    ASSERT_FALSE(ahead.empty());
    EnterNextPiece();
    // Finishes the population of the pieces at once, so that objects the new piece takes from the
    // pools are taken before the positions are compared.
    for (const PathPiece& piece : Path()) piece.GetChunk()->RunPopulationComplete();
    for (const auto& [object, z] : ahead) ASSERT_NEAR(object->Position().z, z, 1) << object->Name();
  }
}

TEST_F(LevelGeneratorTest, FiftyKilometresLeaveNoObjectsBehind) {
  LoadRun();
  // Goes on from wherever the run stands, so the second call measures only the stretch from 15,000
  // to 50,000. Pools settle at a steady peak, while leaked objects would pile up with distance.
  const auto mostObjectsUpTo = [](float distance) {
    int most = 0;
    while (PlayerScoreTracker::GetDistanceTravelled() < distance) {
      EnterNextPiece();
      most = std::max(most, Scenes::ObjectCount());
    }
    return most;
  };
  const int early = mostObjectsUpTo(15'000);
  // The number of parked mounts varies.
  EXPECT_LE(mostObjectsUpTo(50'000), early + 40);
}

}  // namespace
}  // namespace tg
