// The stages of the orchard and market lessons. Each makes sure that the player can pay for what
// it asks.
#include "game/orchard/carousel/layout_items.h"
#include "game/orchard/orchard_menu.h"
#include "game/orchard/upgrades/tree_upgrade_menu.h"
#include "game/profile/player_profile_handler.h"
#include "game/progression/market/fruit_market_menu.h"
#include "game/run/player_character.h"
#include "game/tutorial/tutorial_stage.h"
#include "game/ui/menus/ui_handler.h"

namespace tg {

class TutorialStage_WaitForBack : public ListeningStage {
 public:
  TutorialStage_WaitForBack() : ListeningStage(UIHandler::OnBackPressed, "onMenuBacked") {}
};

class TutorialStage_WaitForFruitSell : public ListeningStage {
 public:
  TutorialStage_WaitForFruitSell() : ListeningStage(PlayerCharacter::OnFruitSold, "OnFruitSold") {}
};

class TutorialStage_WaitForGoldTriple : public ListeningStage {
 public:
  TutorialStage_WaitForGoldTriple()
      : ListeningStage(FruitMarketMenu::OnPremiumBoosted, "OnSellBoosted") {}

  // Hands over the boost's whole cost each time the stage opens, whatever the player already has;
  // the upgrade and instant-grow stages look at the balance first.
  void OpenStage() override {
    ListeningStage::OpenStage();
    PlayerProfileHandler::ChangePlayerProfile_Premium(FruitMarketMenu::PREMIUM_BOOST_COST);
  }
};

class TutorialStage_WaitForUpgradeMenuOpen : public ListeningStage {
 public:
  TutorialStage_WaitForUpgradeMenuOpen()
      : ListeningStage(TreeUpgradeMenu::OnTreeUpgradeMenuOpened, "onMenuOpened") {}
};

class TutorialStage_WaitForUpgrade : public ListeningStage {
 public:
  TutorialStage_WaitForUpgrade() : ListeningStage(FruitTree::OnTreeUpgraded, "onUpgrade") {}

  void OpenStage() override {
    ListeningStage::OpenStage();
    const std::vector<FruitTreePtr> trees = PlayerProfileHandler::GetPlayerProfile_Trees();
    // Only the first tree's price counts. Without trees the cost is 0, so a player with no debt is
    // given nothing.
    const double cost = trees.empty() ? 0 : trees.front()->GetFruitHealthUpgradeCost();
    if (cost > PlayerProfileHandler::GetPlayerProfile_Money()) {
      // The amount is the full cost, not the shortfall: with 30 in hand and a cost of 50, it
      // passes 50 and not 20.
      PlayerProfileHandler::ChangePlayerProfile_Money(cost);
    }
  }
};

class TutorialStage_WaitForInstaGrow : public ListeningStage {
 public:
  TutorialStage_WaitForInstaGrow() : ListeningStage(FruitTree::OnAnyTreeInstaGrow, "onInstaGrow") {}

  void OpenStage() override {
    ListeningStage::OpenStage();
    // A balance equal to the price is enough, so nothing is granted then.
    if (PlayerProfileHandler::GetPlayerProfile_Premium() < OrchardMenu::INSTA_GROW_PRICE) {
      PlayerProfileHandler::ChangePlayerProfile_Premium(OrchardMenu::INSTA_GROW_PRICE);
    }
    // Done on opening as well, so the button need not wait for the next frame to become usable.
    MakeRoom();
  }

  // The tree goes on growing while the player dawdles, and a full one greys the button.
  void OnFrame() override {
    // The open test keeps a stage that is not open from taking fruit off the player's tree.
    if (IsOpen()) MakeRoom();
  }

 private:
  // Does nothing when there is no current card or its tree still has space. It can therefore run
  // every frame, and acts again only once the tree has filled up.
  static void MakeRoom() {
    const TreeLayoutItem* card = OrchardMenu::GetCurrentTreeLayoutItem();
    if (card && card->GetFruitTree()->IsTreeFull()) card->GetFruitTree()->RemoveFruitFromTree();
  }
};

REGISTER_COMPONENT(TutorialStage_WaitForBack);
REGISTER_COMPONENT(TutorialStage_WaitForFruitSell);
REGISTER_COMPONENT(TutorialStage_WaitForGoldTriple);
REGISTER_COMPONENT(TutorialStage_WaitForUpgradeMenuOpen);
REGISTER_COMPONENT(TutorialStage_WaitForUpgrade);
REGISTER_COMPONENT(TutorialStage_WaitForInstaGrow);

}  // namespace tg
