/*
 * Checks how run totals become challenge progress, how that progress is shown, and how rewards,
 * saved levels and ladders behave. Progress is a fraction of the goal, capped at 1, and the text
 * multiplies it back into a count, so float rounding matters there. Later tests also go through
 * the profile, the handler and the loaded dictionary.
 */
#include <fmt/ranges.h>

#include <ranges>

#include "game/progression/challenges/challenge_dictionary.h"
#include "game/progression/challenges/challenge_handler.h"
#include "support/profile_test.h"

namespace tg {
namespace {

using Challenges = ProfileTest;
using enum ChallengeData::ChallengeTypes;

TEST_F(Challenges, EachKindMeasuresItsOwnQuantityAndNeverLosesProgress) {
  const RunTotals run{.distance = 30, .scrap = 10, .mounts = 2, .trickPoints = 70.5f, .airTime = 5};
  // Single kinds keep the larger of the old progress and the run's share of the goal; cumulative
  // kinds add the two. From 0.2 with a goal of 100, a distance of 30 gives 0.3 or 0.5, while 10
  // scrap leaves the single kind at 0.2.
  const std::pair<ChallengeData::ChallengeTypes, float> afterOneFifth[] = {
      {SingleDistance, 0.3f},
      {CumulativeDistance, 0.5f},
      {SingleScrapCollection, 0.2f},
      {CumulativeScrapCollection, 0.3f},
      {SingleMountsGoal, 0.2f},
      {CumulativeMountsGoal, 0.22f},
      {SingleTrickPointsChallenge, 0.705f},
      {CumulativeTrickPointsChallenge, 0.905f},
      {SingleAirTimeChallenge, 0.2f},
      {CumulativeAirTimeChallenge, 0.25f}};
  for (const auto& [kind, progress] : afterOneFifth) {
    EXPECT_FLOAT_EQ(Challenge::Create(kind, 100)->GetProgressAfter(0.2f, run), progress)
        << EnumName(kind);
    // Each total in the run exceeds 1, so progress must stop at exactly 1.
    EXPECT_EQ(Challenge::Create(kind, 1)->GetProgressAfter(0.2f, run), 1);
  }
}

TEST_F(Challenges, CountingOneAtATimeNeverLosesOne) {
  for (int goal = 1; goal <= 100; ++goal) {
    const CumulativeScrapCollectedChallenge challenge(goal);
    float progress = 0;
    // Progress is fed back in after each piece, so the rounding of up to 100 additions builds up,
    // yet no count may be skipped or repeated.
    for (int count = 0; count < goal; ++count) {
      ASSERT_EQ(challenge.GetProgressText(progress), fmt::format("{}/{}", count, goal));
      progress = challenge.GetProgressAfter(progress, {.scrap = 1});
    }
    ASSERT_EQ(challenge.GetProgressText(progress), "<uppercase>Complete</uppercase>");
  }
  EXPECT_EQ(SingleDistanceChallenge(2000).GetProgressText(0.25f), "500m/2,000m");
  EXPECT_EQ(AirTimeChallenge(10).GetProgressText(0.39f), "3/10");
}

// The count so far is the goal times the progress, truncated: a product that falls just short of a
// whole number must not lose one, nor may a fraction of a point be rounded up into one.
TEST_F(Challenges, TheCountSoFarIsTruncatedWithoutFloatErrorLosingOrGainingOne) {
  const CumulativeTrickPointsEarnedChallenge tricks(750);
  const float afterOneRun = tricks.GetProgressAfter(0, {.trickPoints = 300.675f});
  EXPECT_EQ(tricks.GetProgressText(tricks.GetProgressAfter(afterOneRun, {.trickPoints = 235.366f})),
            "535/750");
  EXPECT_EQ(CumulativeScrapCollectedChallenge(22).GetProgressText(13.f / 22), "13/22");

  int checked = 0;
  std::vector<std::string> wrong;
  for (const int goal : {3, 22, 100, 750, 2500}) {
    const CumulativeTrickPointsEarnedChallenge challenge(goal);
    for (int count = 0; count < goal; ++count) {
      for (const float fraction : {0.f, 0.25f, 0.5f, 0.99f}) {
        // At a goal of 3, count 2 and fraction 0.25 give 2.25 / 3 = 0.75, shown as 2/3; one more
        // point passes the goal, so the text becomes the completed one.
        const float progress = (static_cast<float>(count) + fraction) / static_cast<float>(goal);
        const float afterAPoint = challenge.GetProgressAfter(progress, {.trickPoints = 1});
        const std::string expected[] = {fmt::format("{}/{}", count, goal),
                                        count + 1 < goal ? fmt::format("{}/{}", count + 1, goal)
                                                         : "<uppercase>Complete</uppercase>"};
        const std::string shown[] = {challenge.GetProgressText(progress),
                                     challenge.GetProgressText(afterAPoint)};
        for (int i : {0, 1}) {
          ++checked;
          if (shown[i] != expected[i]) {
            // Mismatches are gathered instead of asserted one by one, so a failure gives one
            // message with the total and the first eight.
            wrong.push_back(fmt::format("{} + {} of {} shows {}", count, fraction, goal, shown[i]));
          }
        }
      }
    }
  }
  EXPECT_EQ(wrong.size(), 0u) << "of " << checked << ", such as "
                              << fmt::format("{}", fmt::join(wrong | std::views::take(8), "; "));
}

TEST_F(Challenges, RewardsArePaidInTheirCurrency) {
  Challenge challenge;
  // The fraction shows the rounding: scrap has to end at 7, not at 8.
  challenge.SetRewardAmount(7.9);
  for (ChallengeRewardTypes type : EnumValues<ChallengeRewardTypes>()) {
    challenge.SetRewardType(type);
    challenge.GivePlayerChallengeReward();
  }
  EXPECT_EQ(Profile().GetMoney(), 58);
  EXPECT_EQ(Profile().GetScrap(), 7);
  EXPECT_EQ(Profile().GetPremium(), 57);
}

TEST_F(Challenges, SavedLevelsAreClampedAndTheLadderEndsWhenAllIsCollected) {
  SaveChunk chunk;
  chunk.UpdateData("Apple_level", 12);
  chunk.UpdateData("Kiwi_level", 0);
  Profile().GetChallengeProfile().LoadFromChunk(chunk);
  EXPECT_EQ(ChallengeHandler::GetChallengeInfo(FruitTypes::Kiwi).progress->GetCurrentLevel(), 1);
  ChallengeLevelProgress& apple = *ChallengeHandler::GetChallengeInfo(FruitTypes::Apple).progress;
  EXPECT_EQ(apple.GetCurrentLevel(), 10);
  for (int slot = 0; slot < CHALLENGES_PER_LEVEL; ++slot) {
    apple.SetProgress(slot, 1);
    // In the last slot, this is the moment when all challenges are finished but one reward is
    // still uncollected, so full progress alone must not end the ladder.
    EXPECT_FALSE(apple.IsMaxedOut());
    apple.SetRewardCollected(slot, true);
  }
  EXPECT_TRUE(apple.IsMaxedOut());
}

TEST_F(Challenges, EveryLadderIsFullAndUsesAllTenKinds) {
  for (FruitTypes type : EnumValues<FruitTypes>()) {
    std::set<ChallengeData::ChallengeTypes> kinds;
    for (int number = 1; number <= MAX_FRUIT_LEVEL; ++number) {
      const ChallengeLevel* level = AssetLoader::LoadChallengeDictionary()->GetLevel(number, type);
      for (int slot = 0; slot < CHALLENGES_PER_LEVEL; ++slot) {
        ASSERT_TRUE(level->GetChallenge(slot));
        kinds.insert(level->GetChallengeType(slot));
      }
    }
    // The set drops repeats, so ten means that no kind is absent from this fruit's ladder.
    EXPECT_EQ(kinds.size(), 10u) << EnumName(type);
  }
}

}  // namespace
}  // namespace tg
