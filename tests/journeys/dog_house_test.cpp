/*
 * Checks when the dog's reward becomes ready, what each kind pays, and what an absence pays. The
 * in-process tests open a reward by command, take or double it, and compare the purse before and
 * after. Long stretches of play are mostly skipped on the clock, with the last seconds played out.
 * Two further tests kill a separate game process and start another on the same folder, to see that
 * a claim is neither paid again nor forgotten.
 */
#include "engine/audio/audio.h"
#include "game/core/timescale_manager.h"
#include "game/profile/player_profile_handler.h"
#include "game/progression/dog_house/in_game_rewarder.h"
#include "game/progression/dog_house/reward_handler.h"
#include "game/run/player_character.h"
#include "support/engine_test.h"
#include "support/game_process.h"

namespace tg {
namespace {

using RewardType = InGameRewarder::RewardType;
using testing::Contains;
using testing::Not;

// The balance is read straight after this wait, so the ad and its payout must both fit into it.
constexpr double kAdSeconds = 10;

class DogJourney : public GameTest {
 protected:
  DogJourney() {
    Do("boot");
    Do("skip-tutorials");
    Wait(3);
  }

  // The command takes the enumerator's name as its argument, and the press then opens the dog
  // house on that reward.
  static void OpenReward(RewardType type) {
    Do("dog-reward " + EnumName(type));
    Press("Dog");
  }
  static void WatchAd() {
    Do("press Double");
    Wait(kAdSeconds);
  }
  // Only the last stretch is played frame by frame, so that the rewarder's own timer must fire.
  static void PlayFor(double seconds) {
    constexpr double kLastStretch = 20;
    // PlayFor(570) skips 550 s and plays 20. The argument must be at least 20, or the skip would
    // be negative.
    Time::Skip(seconds - kLastStretch);
    // Lets the rewarder take note of the skipped time before the played stretch begins.
    InGameRewarder::CheckProgress();
    Wait(kLastStretch);
  }
};

TEST(DogHouseDrawTest, TheWalkFavoursMoneyAndFruit) {
  std::array<int, 4> endings{};
  for (int steps = 0; steps <= 10; ++steps) {
    for (int start = 0; start < 4; ++start) {
      // The ending's enumerator is used as an index, so the four types must have the values 0 to
      // 3.
      ++endings[static_cast<int>(InGameRewarder::WalkToRewardType(steps, start))];
    }
  }
  // Eleven step counts from four starts make 44 walks, and 24 + 5 + 3 + 12 is 44. The walk depends
  // on its two arguments alone, so the counts are exact.
  EXPECT_THAT(endings, testing::ElementsAre(24, 5, 3, 12));
}

TEST_F(DogJourney, ARewardWaitsFromTenToFifteenMinutesOfPlayAndOnlyOnce) {
  // An absence does not count as play: 50 s away and 570 s played are 620 s together, yet the
  // reward is not ready.
  Do("away 50");
  PlayFor(570);
  EXPECT_FALSE(InGameRewarder::IsRewardClaimable());
  EXPECT_TRUE(Playtest::WaitUntil(InGameRewarder::IsRewardClaimable, 30));
  Wait(1);
  EXPECT_THAT(Texts(), Contains("Woof!"));
  // Passes the end of the 15 minutes with the reward unclaimed, which must then be gone.
  PlayFor(300);
  EXPECT_FALSE(InGameRewarder::IsRewardClaimable());

  Press("Dog");
  // This time the dog house stays open while the next reward comes due, and has to show it without
  // being opened again.
  PlayFor(610);
  Wait(11);
  EXPECT_THAT(Texts(), Contains("Look what I found!"));
  InGameRewarder::RewardClaimed();
  InGameRewarder::CheckProgress();
  EXPECT_FALSE(InGameRewarder::IsRewardClaimable());
}

TEST_F(DogJourney, ARewardTakenAfterItsCycleEndedDoesNotCostTheNextOne) {
  OpenReward(RewardType::Scrap);
  // The cycle runs out while the reward is open. Taking it late must still pay, and must not mark
  // the new cycle as claimed.
  PlayFor(300);
  Press("Take");
  EXPECT_EQ(Balance("scrap"), 50);
  PlayFor(610);
  EXPECT_TRUE(InGameRewarder::IsRewardClaimable());
}

TEST_F(DogJourney, EachCurrencyIsTakenOrDoubledWithAndWithoutTheBonus) {
  const std::tuple<RewardType, const char*, double> kinds[] = {
      {RewardType::Money, "money", RewardHandler::GetMoneyReward()},
      {RewardType::Scrap, "scrap", 50},
      {RewardType::Premium, "premium", 5}};
  // The plain round has to come first, since nothing in this test takes the golden dog away again.
  for (const int bonus : {1, 5}) {
    if (bonus > 1) Do("golden-dog");
    for (const auto& [type, currency, amount] : kinds) {
      for (const int byAd : {1, 2}) {
        SCOPED_TRACE(fmt::format("{} x{} x{}", currency, bonus, byAd));
        const double before = Balance(currency);
        OpenReward(type);
        EXPECT_TRUE(TimescaleManager::IsPaused());
        byAd > 1 ? WatchAd() : Press("Take");
        // Both factors multiply: 50 scrap with the golden dog and an ad make 50 * 5 * 2 = 500. The
        // rounding comes last, after the product.
        EXPECT_EQ(Balance(currency) - before, std::round(amount * bonus * byAd));
        EXPECT_FALSE(TimescaleManager::IsPaused());
        EXPECT_FALSE(InGameRewarder::IsRewardClaimable());
      }
    }
  }
}

TEST_F(DogJourney, AMysteryFruitIsCompostedOrRolledAndTheBonusCountsOnce) {
  for (const int bonus : {1, 5}) {
    if (bonus > 1) Do("golden-dog");
    OpenReward(RewardType::MysteryFruit);
    // Read before the dog house is closed and opened again, so the compost must pay for the very
    // fruit that was first found. A reward of another kind would make std::get throw.
    const double worth = std::get<Fruit>(InGameRewarder::GetReward()).GetCompostValue() * bonus;
    const double before = Balance("money");
    Do("back");
    Wait(0.5);
    Press("Dog");
    Press("Compost");
    Press("Confirm");
    EXPECT_NEAR(Balance("money") - before, worth, 0.5);
  }
  OpenReward(RewardType::MysteryFruit);
  // A copy, as it is compared after the scene has changed.
  const Fruit found = std::get<Fruit>(InGameRewarder::GetReward());
  Press("Roll");
  EXPECT_THAT(Controls(), Not(Contains("Dog")));
  Wait(6);
  EXPECT_EQ(Do("state")["scene"], "Endless_Test_Level");
  EXPECT_EQ(PlayerCharacter::GetEquippedFruit()->GetDefinition(), found.GetDefinition());
  // The golden dog is still active from the loop, so the rolled fruit carries five times its
  // value, and not 25 times.
  EXPECT_DOUBLE_EQ(PlayerCharacter::GetEquippedFruit()->GetValue(false), found.GetValue(false) * 5);
}

TEST_F(DogJourney, TimeAwayPaysByItsFourthRootAndADoubledRewardFreesTheBackKey) {
  // Less than a minute away pays nothing, and neither does a clock that was set back.
  for (const char* tooShort : {"away 59", "away -5000"}) {
    Do(tooShort);
    EXPECT_THAT(Controls(), Not(Contains("Thanks")));
  }
  PlayerProfileHandler::UpdatePlayerProfile_DateTimeOfLastFreeZuzoRozovuRun();
  const double twiceTheAverage = RewardHandler::GetOrchardAverageValue() * 2;
  double before = Balance("money");
  // This is 10000 s beyond the first minute, and the fourth root of 10000 is exactly 10.
  Do("away 10060");
  EXPECT_TRUE(TimescaleManager::IsPaused());
  // The back key closes the reward and must pay it just as the button does.
  Do("back");
  EXPECT_NEAR(Balance("money") - before, twiceTheAverage, 0.5);
  EXPECT_EQ(Audio::StartCount("event:/Effects/SFX_CountUp"), 0);

  Do("golden-dog");
  before = Balance("money");
  Do("away 10060");
  Wait(0.5);
  WatchAd();
  // The ad's 2 times the golden dog's 5 makes the factor of 10.
  EXPECT_NEAR(Balance("money") - before, twiceTheAverage * 10, 0.5);
  EXPECT_EQ(Audio::StartCount("event:/Effects/SFX_CountUp"), 1) << "the golden dog's count ticks";
  EXPECT_FALSE(TimescaleManager::IsPaused());
  // With the reward gone, the back key must reach the main menu again, which asks for confirmation
  // before the game is left.
  Do("back");
  Wait(0.5);
  EXPECT_THAT(Controls(), Contains("Confirm"));
}

TEST(AwayRewardJourney, AnAbsencePaysOnceEvenIfTheGameIsThenKilled) {
  const TemporaryFolder folder;
  const auto bootAt = [&](GameProcess& game) {
    game.Do("boot");
    game.Do("wait 3");
    return ControlsOf(game.Do("state"));
  };
  {
    GameProcess game(folder.Path(), {"--utc", "2030-01-01T12:00:00"});
    game.Do("boot");
    game.Do("skip-tutorials");
  }
  {
    GameProcess game(folder.Path(), {"--utc", "2030-01-01T18:00:00"});
    ASSERT_THAT(bootAt(game), Contains("Thanks"));
    game.Do("press Thanks");
    game.Kill();
  }
  // Only 30 s after the last start, which is too short to pay. Had the killed game not stored that
  // the absence was paid, six hours would be counted again.
  GameProcess game(folder.Path(), {"--utc", "2030-01-01T18:00:30"});
  EXPECT_THAT(bootAt(game), Not(Contains("Thanks")));
}

// The claim is stored at once, and a game that then ends without a quit must not forget where in
// the cycle it came: the cycle ends 900 s after it began, and the next reward is ready 600 s later.
TEST(DogRewardKillTest, TheCycleGoesOnFromTheClaimAfterAKill) {
  const TemporaryFolder folder;
  const std::vector<std::string> seed = {"--seed", "2"};
  // The dog house's buttons, the back key having closed it again.
  const auto dogHouse = [](GameProcess& game) {
    game.Play({"press Dog", "wait 0.6"});
    const std::vector<std::string> controls = ControlsOf(game.Do("state"));
    game.Play({"back", "wait 0.6"});
    return controls;
  };
  {
    GameProcess game(folder.Path(), seed);
    game.Play({"boot", "skip-tutorials", "wait 610"});
    ASSERT_THAT(dogHouse(game), Contains("Take"));
    game.Play({"press Dog", "wait 0.6", "press Take", "wait 1"});
    game.Kill();
  }
  GameProcess game(folder.Path(), seed);
  // Claimed a little after 610 s, so the next window opens a little before 890 s of play.
  game.Play({"boot", "wait 800"});
  // The next reward may be of any kind, and a fruit is offered with Roll where a currency has
  // Take.
  const auto aReward = testing::AnyOf(Contains("Take"), Contains("Roll"));
  // A cycle begun afresh after the kill would have its reward ready at 600 s, so finding none at
  // 800 s shows that the old one goes on.
  EXPECT_THAT(dogHouse(game), Not(aReward)) << "the claimed cycle is not over yet";
  game.Do("wait 100");
  EXPECT_THAT(dogHouse(game), aReward);
}

}  // namespace
}  // namespace tg
