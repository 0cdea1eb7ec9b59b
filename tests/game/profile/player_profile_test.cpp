/*
 * Checks the rules that the player's profile keeps for currencies, tree slots, fruit levels,
 * prices and statistics. Changes go through the static handler or straight into the current
 * profile, and Reloaded() reads them back from a saved copy, so most of these tests cover storage
 * as well as the rule itself.
 */
#include "game/profile/fruit/fruit_level_rewards.h"
#include "game/profile/fruit/fruit_value_calculator.h"
#include "game/profile/fruit/zirazavod_data.h"
#include "support/profile_test.h"

namespace tg {
namespace {

using namespace testing;
using Handler = PlayerProfileHandler;

TEST_F(ProfileTest, CurrenciesRoundAwayFromZeroAndStopAtTheirLimits) {
  // Each case goes on from the balance before it: 50 - 39.5 = 10.5 rounds to 11, then 11 - 13.5 =
  // -2.5 rounds to -3. The last change is far too large and stops at the upper limit.
  for (auto [change, money] :
       {std::pair{-39.5, 11.0}, {-13.5, -3.0}, {1e30, 9.988999722415513e26}}) {
    Handler::ChangePlayerProfile_Money(change);
    EXPECT_EQ(Reloaded().GetMoney(), money);
  }
  Handler::ChangePlayerProfile_Money(NAN);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("non-number")));
  Handler::ChangePlayerProfile_Premium(INT_MAX);
  Handler::ChangePlayerProfile_Scrap(INT_MIN);
  // One less than the smallest integer must stay there and not wrap round to a large positive
  // balance.
  Handler::ChangePlayerProfile_Scrap(-1);
  EXPECT_EQ(Handler::GetPlayerProfile_Premium(), INT_MAX);
  EXPECT_EQ(Handler::GetPlayerProfile_Scrap(), INT_MIN);
}

TEST_F(ProfileTest, SlotsKeepTheirPlacesAndTheSpecialTreeStandsApart) {
  const FruitTreePtr apple = NewTree("Basic Apple Tree"), lemon = NewTree("Zesty Lemon Tree"),
                     special = NewTree("Ultimate Tree");
  for (int i = 0; i < 3; ++i) Handler::GivePlayerProfile_TreeSlot();
  // With three slots the last index is 2. A taken slot and an index past the end are both refused
  // with an error, and neither moves the tree already planted.
  EXPECT_TRUE(Handler::GivePlayerProfile_TreeAtSlot(lemon, 2));
  EXPECT_FALSE(Handler::GivePlayerProfile_TreeAtSlot(apple, 2));
  EXPECT_FALSE(Handler::GivePlayerProfile_TreeAtSlot(apple, 3));
  EXPECT_THAT(TakeErrors(), SizeIs(2));
  // Without an index the tree goes into the first free slot, here 0, which leaves the gap at 1.
  Handler::GivePlayerProfile_Tree(apple);
  Handler::SetPlayerProfile_SpecialTreeSlot(special);

  EXPECT_THAT(Handler::GetPlayerProfile_TreeSlotsWithSpecial(),
              ElementsAre(special, apple, nullptr, lemon));
  // The average counts neither the empty slot nor the special tree, so it divides by 2.
  EXPECT_EQ(Handler::GetAverageValueOfOrchard(), (apple->GetValue() + lemon->GetValue()) / 2);
  EXPECT_THAT(Reloaded().GetTreeSlots(), ElementsAre(NotNull(), IsNull(), NotNull()));
  EXPECT_EQ(Reloaded().GetSpecialTreeSlot()->GetDefinition(), special->GetDefinition());
  EXPECT_TRUE(Handler::RemovePlayerProfile_Tree(apple));
  EXPECT_THAT(Handler::GetPlayerProfile_Trees(), ElementsAre(lemon));
}

TEST_F(ProfileTest, LevelsRaiseValueHealthAndFreshnessInTurn) {
  struct Case {
    int level;
    double value;
    float health, decayTime;
  };
  const Fruit fruit = NewFruit("King Apple", 175);
  // Levels 2, 5 and 8 each add a tenth of the original value, 3, 6 and 9 add 1 to health, and 4, 7
  // and 10 add 0.25 to the decay time. The steps do not compound: level 10 gives 175 + 3 * 17.5 =
  // 227.5.
  for (Case c : {Case{1, 175, 10, 20},
                 {2, 192.5, 10, 20},
                 {3, 192.5, 11, 20},
                 {4, 192.5, 11, 20.25},
                 {5, 210, 11, 20.25},
                 {10, 227.5, 13, 20.75}}) {
    Profile().GetChallengeProfile().GetProgress(FruitTypes::Apple).SetCurrentLevel(c.level, true);
    EXPECT_NEAR(fruit.GetValue(true), c.value, 1e-4);
    EXPECT_NEAR(fruit.GetBonusValue(), c.value - 100, 1e-4);
    // Compost pays half of the unraised 175 at every level tested.
    EXPECT_EQ(fruit.GetCompostValue(), 87.5);
    EXPECT_FLOAT_EQ(FruitLevelRewards::GetModifiedHealth(FruitTypes::Apple, 10), c.health);
    EXPECT_FLOAT_EQ(FruitLevelRewards::GetModifiedDecayTime(FruitTypes::Apple, 20), c.decayTime);
  }
}

TEST_F(ProfileTest, ADeadFruitSellsForFarLess) {
  EXPECT_NEAR(FruitValueCalculator::Price(100, 1000, 500, false), 205, 1e-4);
  // Only the flag differs between the two calls, and it brings the price down to just under a
  // quarter.
  EXPECT_NEAR(FruitValueCalculator::Price(100, 1000, 500, true), 50.05, 1e-4);
}

TEST_F(ProfileTest, StatisticsCountKindsOnceAndOnlyLiveRollsAsRecords) {
  FruitStatsProfile& stats = Profile().GetFruitStats();
  const Fruit apple = NewFruit("Apple", 1), kiwi = NewFruit("Kiwi", 1);
  // The second Apple adds nothing new and the Tutorial Cow is not counted, which leaves two kinds,
  // both in the apple group.
  for (const char* kind : {"Apple", "Apple", "King Apple", "Tutorial Cow"})
    stats.UpdateFruitDiscovery(AssetLoader::GetFruitDefinition(kind));
  stats.UpdateFruitStats({.fruit = &apple, .distance = 300, .scrap = 4, .mounts = 1});
  // The dead roll is the longer one but sets no record, so the longest stays 300. Its distance and
  // scrap still enter the totals: 300 + 900 and 4 + 5.
  stats.UpdateFruitStats({.fruit = &apple, .dead = true, .distance = 900, .scrap = 5});
  stats.UpdateFruitStats({.fruit = &kiwi, .distance = 50});

  FruitStatsProfile saved = Reloaded().GetFruitStats();
  EXPECT_EQ(saved.GetTotalFruitDiscovered(), 2);
  EXPECT_EQ(saved.NumberOfFruitInGroupDiscovered(
                AssetLoader::LoadZirazavodData()->GetFruitGroup(FruitTypes::Apple)),
            2);
  EXPECT_EQ(saved.GetLongestDistanceTravelled(), 300);
  EXPECT_EQ(saved.GetTotalDistanceTraveled(), 1200);  // No kiwi was ever discovered.
  EXPECT_EQ(saved.GetStats(FruitTypes::Apple).scrapCollected, 9);
}

}  // namespace
}  // namespace tg
