/*
 * Follows a fruit tree through growth, upgrades, composting and saving, and then compares the
 * trees in the store with the fruit in the book. The fixture defines a tree with round numbers and
 * plants it in a slot of a fresh profile. FruitAfter moves the clock and lets the tree catch up,
 * while Reloaded() shows what would survive a save and a load.
 */
#include "engine/text/localization.h"
#include "game/orchard/fruit_tree_definition.h"
#include "game/orchard/mountain_definition.h"
#include "game/profile/fruit/zirazavod_data.h"
#include "support/profile_test.h"

namespace tg {
namespace {

class FruitTrees : public ProfileTest {
 protected:
  FruitTrees() {
    AddContent(R"(
      FruitTreeDefinition:
        Test Tree:
          {fruitPool: {Kiwi: 1}, predeterminedFirstFruit: Lemon, fruitCapacityUpgradeEffectBase: 4,
           fruitGrowTimeUpgradeEffectBase: 3600, fruitGrowTimeUpgradeEffectMultiplier: 0.1,
           fruitGrowTimeUpgradeCostBase: 5, fruitGrowTimeUpgradeCostMultiplier: 5})");
    tree = NewTree("Test Tree");
    PlayerProfileHandler::GivePlayerProfile_SlotAndTree(tree);
  }

  // One check after a long skip can add several fruits, because growth is worked out from the
  // stored date and not from ticks.
  int FruitAfter(double seconds) {
    Time::Skip(seconds);
    tree->CheckThenSpawnFruit();
    return tree->GetNumberOfFruitOnTree();
  }

  FruitTreePtr tree;
};

TEST_F(FruitTrees, GrowFromTheStoredDateAndNotWhileFull) {
  // Turning the clock back two hours grows nothing and does no harm. The next step ends exactly
  // 3600 seconds after planting, which is not yet enough; one second more brings the first fruit.
  EXPECT_EQ(FruitAfter(-7200), 0);
  EXPECT_EQ(FruitAfter(7200 + 3600), 0);
  EXPECT_EQ(FruitAfter(1), 1);
  EXPECT_EQ(PlayerProfileHandler::GetOrchardFullGrowthTime(), 3u * 3600);
  // 36,000 seconds would be enough for ten fruits, but the capacity of 4 stops the growth.
  EXPECT_EQ(FruitAfter(36000), 4);
  EXPECT_EQ(FruitAfter(9000), 4);

  // The tree was full, so the wait for a new fruit begins with the removal, and 3000 seconds fall
  // short of 3600.
  tree->RemoveFruitFromTree();
  EXPECT_EQ(FruitAfter(3000), 3);
  // Composting pays half the value, 20 on top of 50. The tree was not full, so its wait runs on:
  // 3000 + 601 passes 3600, and a new fruit replaces the composted one.
  tree->CompostAFruitOnTree(NewFruit("Kiwi", 40));
  EXPECT_EQ(Profile().GetMoney(), 70);
  EXPECT_EQ(FruitAfter(601), 3);
}

TEST_F(FruitTrees, UpgradesTakeTheRoundedPriceUpToTheLimit) {
  // The raw prices 25, 125 and 625 are rounded to tens with halves going to the even ten, hence
  // 20, 120 and 620, while 135 below becomes 140. Each level takes a tenth off the time: 3600,
  // 3240, 2916, then 2624.4 cut to 2624. After the third level the price reads 0.
  for (auto [price, seconds] : {std::pair{20, 3240u}, {120, 2916u}, {620, 2624u}}) {
    const double before = Profile().GetMoney();
    tree->UpgradeFruitGrowTime();
    EXPECT_EQ(before - Profile().GetMoney(), price);
    EXPECT_EQ(Reloaded().GetTreesList()[0]->GetFruitGrowTime(), seconds);
  }
  EXPECT_EQ(tree->GetFruitGrowTimeUpgradeCost(), 0);
  EXPECT_EQ(FruitTree::GetCleanNumber(135.0), 140);
  EXPECT_EQ(FruitTree::GetCleanNumber(7.5), 7.5);
}

TEST_F(FruitTrees, OneFilledBeforeItsFirstTickSurvivesAReloadAndGivesItsFirstFruitOnce) {
  // The fifth call finds the tree full at 4 and adds nothing.
  for (int i = 0; i < 5; ++i) tree->InstaGrow();
  EXPECT_EQ(tree->GetRandomFruitFromTreePool().GetDefinition()->Name(), "Lemon");
  const FruitTreePtr reloaded = Reloaded().GetTreeSlots()[0];
  ASSERT_TRUE(reloaded);
  EXPECT_EQ(reloaded->GetNumberOfFruitOnTree(), 4);
  // The predetermined Lemon was handed out before the save, so the reloaded tree must draw from
  // its pool, which holds only Kiwi.
  EXPECT_EQ(reloaded->GetRandomFruitFromTreePool().GetDefinition()->Name(), "Kiwi");
}

TEST_F(FruitTrees, AnOlderSavesSingleLevelIsDealtOverTheTracks) {
  using Levels = std::array<int, 3>;
  // Levels are dealt in turn to health, grow time and capacity, so 5 becomes 2, 2, 1. Negative
  // levels count as none, and each track stops at 3, so 12 fills all three and the rest is
  // dropped.
  for (auto [stored, levels] :
       {std::pair{-2, Levels{0, 0, 0}}, {1, {1, 0, 0}}, {5, {2, 2, 1}}, {12, {3, 3, 3}}}) {
    SaveChunk chunk;
    chunk.UpdateData("definition", tree->GetDefinition());
    for (const char* date : {"timeDateOfCreation", "lastFruitSpawnTimeDate"})
      chunk.UpdateData(date, DateTimeUtilities::GetDateTime());
    // The old single level overrides this value: with a stored level of 1 the capacity still ends
    // at 0.
    chunk.UpdateData("capacityLevel", 2);
    chunk.UpdateData("upgradeLevel", stored);
    ASSERT_TRUE(tree->LoadFromChunk(chunk));
    EXPECT_EQ((Levels{tree->GetFruitHealthUpgradeLevel(), tree->GetFruitGrowTimeUpgradeLevel(),
                      tree->GetFruitCapacityUpgradeLevel()}),
              levels);
  }
}

TEST_F(FruitTrees, EveryKindInTheBookGrowsOnATreeInTheStoreAndHasAName) {
  std::set<std::string> grown, listed;
  for (const auto* tier :
       Profile().GetMountain()->GetTreeStoreTierList()->GetListOfTreeStoreTiers()) {
    for (const FruitTreeDefinition* kind : tier->GetTrees()) {
      EXPECT_TRUE(Localization::HasTerm(kind->GetLocalizationKey())) << kind->Name();
      for (const FruitDefinition* fruit : kind->GetFruitPool()) grown.insert(fruit->Name());
    }
  }
  for (FruitTypes type : EnumValues<FruitTypes>()) {
    for (const FruitData& entry :
         AssetLoader::LoadZirazavodData()->GetFruitGroup(type)->GetFruitInGroup()) {
      EXPECT_EQ(AssetLoader::GetFruitDefinition(entry.discoveryName)->GetFruitType(), type);
      EXPECT_TRUE(Localization::HasTerm(entry.localizationKey)) << entry.discoveryName;
      listed.insert(entry.discoveryName);
    }
  }
  // Equality works both ways: no fruit in the book lacks a tree, and no tree bears a fruit the
  // book does not list.
  EXPECT_EQ(grown, listed);
}

}  // namespace
}  // namespace tg
