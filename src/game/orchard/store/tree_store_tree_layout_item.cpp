/*
 * Sells one tree from the store. A press on the button opens a prompt, whose confirmation comes
 * back to OnConfirmPurchase or, when the slot's tree is being replaced, to OnConfirmReplace. Both
 * check CanPay, plant through PlantAndPay, report the sale and end in FinishPurchase, which
 * refreshes the orchard, closes the store and grants achievements. The button's colour and text
 * materials follow whether the player can afford the tree.
 */
#include "engine/text/localized_text.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/sound_effect.h"
#include "game/core/date_time_utilities.h"
#include "game/core/string_utilities.h"
#include "game/orchard/fruit_tree_definition.h"
#include "game/orchard/mountain_definition.h"
#include "game/orchard/orchard_menu.h"
#include "game/orchard/store/tree_store_items.h"
#include "game/orchard/store/tree_store_menu.h"
#include "game/profile/player_profile_handler.h"
#include "game/services/achievement_handler.h"
#include "game/services/analytics_handler.h"
#include "game/ui/menus/two_step_system.h"
#include "game/ui/menus/ui_handler.h"
#include "game/ui/widgets/currency.h"

namespace tg {
namespace {

using Profile = PlayerProfileHandler;

// Counted from 0, so this is the tier whose header is given the number 3.
constexpr int kAchievementTier = 2;

FruitTreePtr TreeInSlot(int slot) {
  const auto slots = Profile::GetPlayerProfile_TreeSlots();
  // A slot outside the list counts as empty; -1 is one such index.
  return slot >= 0 && slot < std::ssize(slots) ? slots[slot] : nullptr;
}

Held<Material> WithFaceColor(const Material& font, const Color& color) {
  // The colour goes on a copy, so the material passed in stays as the normal look.
  const std::shared_ptr<Material> copy = font.Copy();
  if (copy->HasProperty("_FaceColor")) copy->SetColor("_FaceColor", color);
  return copy;
}

}  // namespace

REGISTER_COMPONENT(TreeStoreTreeLayoutItem);

void TreeStoreTreeLayoutItem::Describe(Fields& fields) {
  REQUIRED_FIELD(image);
  REQUIRED_FIELD(treeName);
  REQUIRED_FIELD(treeNameDisplay);
  REQUIRED_FIELD(price);
  REQUIRED_FIELD(fruitValue);
  REQUIRED_FIELD(button);
  FIELD(purchaseSound);
}

void TreeStoreTreeLayoutItem::OnStart() {
  button->OnClick.Add(this, &TreeStoreTreeLayoutItem::PurchaseTree);
  if (TreeStoreMenu* store = UIHandler::GetTreeStoreMenu()) {
    // Refreshes on opening and closing alike, as the flag is ignored.
    store->OnMenuOpenStateChange.Add(this, [this](bool) { UpdateText(); });
  }
}

void TreeStoreTreeLayoutItem::SetTree(const FruitTreeDefinition* fruitTree) {
  tree = fruitTree;
  image->SetSprite(tree->GetSprite());
  treeName->SetTerm(tree->GetLocalizationKey());
  fruitValue->SetParameter("VALUE", StringUtilities::FormatMoneyOutput(tree->GetBaseValue()));
  Object()->SetName(tree->Name());
}

void TreeStoreTreeLayoutItem::SetTier(const TreeStoreTierDefinition* tierDef, int tierNumber) {
  tier = tierDef;
  treeTier = tierNumber;
}

void TreeStoreTreeLayoutItem::ConfigUIMaterials(const Color& buttonColor) {
  colouredButtonColor = buttonColor;
  // Taken once only. After UpdateText has put on the coloured materials, a second reading would
  // record those as the normal ones.
  if (tier && !normalTextMat) {
    normalTextMat = treeNameDisplay->GetFontMaterial();
    normalNumberMat = price->GetFontMaterial();
    colouredTextMat = WithFaceColor(*normalTextMat, tier->GetFontColor());
    colouredNumberMat = WithFaceColor(*normalNumberMat, tier->GetFontColor());
  }
  UpdateText();
}

void TreeStoreTreeLayoutItem::UpdateText() {
  if (!tree) return;
  const bool isAffordable =
      ShowPrice(button, treeNameDisplay, price, Currency::Money, tree->GetPurchaseCost());
  button->TargetImage()->SetColor(isAffordable ? colouredButtonColor : kWhite);
  // Until ConfigUIMaterials has run with a tier there are no materials to swap, so only the price
  // and the button's colour are brought up to date.
  if (!normalTextMat) return;
  treeNameDisplay->SetFontMaterial(isAffordable ? colouredTextMat : normalTextMat);
  price->SetFontMaterial(isAffordable ? colouredNumberMat : normalNumberMat);
}

void TreeStoreTreeLayoutItem::PurchaseTree() {
  if (!tree) return LogWarning("Cannot purchase tree because I don't have a definition for it!");
  if (treeSlotIndex == -1) {
    return LogWarning("Cannot purchase tree because I don't have a valid tree slot index!");
  }
  const TreeStoreMenu* store = UIHandler::GetTreeStoreMenu();
  if (!store) return;

  // An empty slot gives null even in replacing mode, and the prompt then asks about a plain
  // purchase.
  const FruitTreePtr oldTree = store->IsReplacing() ? TreeInSlot(treeSlotIndex) : nullptr;
  std::vector<std::string> names;
  // The names go to the prompt in order: old then new for a replacement, the new one alone for a
  // purchase.
  if (oldTree) names.push_back(StringUtilities::OutputHighlightedString(oldTree->GetTreeName()));
  names.push_back(StringUtilities::OutputHighlightedString(tree->GetName()));
  TwoStepSystemHandler::OpenTwoStepPrompt_Purchase(
      oldTree ? "Verifications/ReplaceTree" : "Verifications/BuyTree", names,
      "Verifications/BuyTreeConfirmButton",
      StringUtilities::FormatMoneyOutput(tree->GetPurchaseCost()),
      [self = Ref<TreeStoreTreeLayoutItem>(this), isReplacing = oldTree != nullptr] {
        // The prompt can outlive this button, so it holds a Ref and does nothing once the button
        // has gone.
        if (self) isReplacing ? self->OnConfirmReplace() : self->OnConfirmPurchase();
      });
}

// A purchase closes the store, which destroys this button.
bool TreeStoreTreeLayoutItem::CanPay() const {
  // The balance may have changed while the prompt was open, so it is tested at confirmation.
  return !Object()->IsDestroyed() && CanAfford(Currency::Money, tree->GetPurchaseCost());
}

FruitTreePtr TreeStoreTreeLayoutItem::PlantAndPay() {
  const FruitTreePtr planted = FruitTree::CreateInstance(tree, DateTimeUtilities::GetDateTime());
  // Payment follows only once the slot has taken the tree, so a refusal costs nothing.
  if (!Profile::GivePlayerProfile_TreeAtSlot(planted, treeSlotIndex)) return nullptr;
  Profile::ChangePlayerProfile_Money(-tree->GetPurchaseCost());
  planted->InstaGrow();
  return planted;
}

void TreeStoreTreeLayoutItem::OnConfirmPurchase() {
  if (!CanPay()) return;
  const FruitTreePtr planted = PlantAndPay();
  if (!planted) return LogError("Could not PurchaseTree()!");
  AnalyticsHandler::Orchard_BuyTree(*planted);
  FinishPurchase();
}

void TreeStoreTreeLayoutItem::OnConfirmReplace() {
  if (!CanPay()) return;
  // Held past the removal below, since the analytics call still needs the old tree.
  const FruitTreePtr oldTree = TreeInSlot(treeSlotIndex);
  // The slot is emptied before the new tree goes in, and no money has moved if that fails.
  if (!oldTree || !Profile::RemovePlayerProfile_TreeAtSlot(treeSlotIndex)) {
    return LogError("Could not ReplaceTree()!");
  }
  const FruitTreePtr planted = PlantAndPay();
  if (!planted) return LogError("Could not ReplaceTree(), second stage!");
  AnalyticsHandler::Orchard_SwapTree(*oldTree, *planted);
  FinishPurchase();
}

void TreeStoreTreeLayoutItem::FinishPurchase() {
  // Without an orchard menu there is nothing to refresh, and the purchase still completes.
  if (OrchardMenu::instance) OrchardMenu::instance->RequestCreateLayoutItems();
  UIHandler::GetTreeStoreMenu()->CloseMenu();
  if (purchaseSound) AudioManager::PlaySound(purchaseSound);
  CheckAchievement();
}

void TreeStoreTreeLayoutItem::CheckAchievement() const {
  // Only this exact tier counts, not the higher ones. The check below is independent, so one
  // purchase can earn both achievements.
  if (treeTier == kAchievementTier) {
    AchievementHandler::UnlockAchievement(AchievementTypes::PlantTieredTree);
  }
  // Matched by localisation key, so renaming the key in the tree's data would end this achievement
  // without an error.
  if (tree->GetLocalizationKey() == "TreeNames/TN_Ultimate") {
    AchievementHandler::UnlockAchievement(AchievementTypes::UltimateTree);
  }
}

}  // namespace tg
