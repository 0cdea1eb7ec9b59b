/*
 * Drives the orchard carousel's cards: they slide and fade as the carousel moves, show the state
 * of a tree or a price, and act on button presses. The setters store what a card stands for and
 * refresh it at once; after that OnFrame polls the tree and the player's balance, so nothing has
 * to notify a card of a change. Presses either open a menu for the card's slot or spend premium
 * currency. Slot cards also carry a 3D item, which they move and finally destroy.
 */
#include "game/orchard/carousel/layout_items.h"

#include "engine/text/localized_text.h"
#include "engine/text/sprite.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/string_utilities.h"
#include "game/orchard/fruit_tree_definition.h"
#include "game/orchard/orchard_badges.h"
#include "game/orchard/orchard_menu.h"
#include "game/orchard/picking/tree_layout_item_3d.h"
#include "game/orchard/upgrades/upgrade_tracks.h"
#include "game/profile/player_profile_handler.h"
#include "game/services/analytics_handler.h"
#include "game/tutorial/tutorial_handler.h"
#include "game/ui/effects/sparkles.h"
#include "game/ui/menus/ui_handler.h"
#include "game/ui/widgets/currency.h"

namespace tg {

using Profile = PlayerProfileHandler;

constexpr int kInstaGrowPrice = OrchardMenu::INSTA_GROW_PRICE;

REGISTER_COMPONENT(TreeLayoutItem);
REGISTER_COMPONENT(BuyTreeLayoutItem);
REGISTER_COMPONENT(BuySlotLayoutItem);

// A wide screen has room for the neighbours' buttons, but not for the trees that they act on.
void OrchardCard::OnLateFrame() {
  constexpr float kFadeLength = 0.3f;  // Of the way from one card to the next.
  const float offCentre = RectTransform::Of(Object())->AnchoredPosition().x +
                          RectTransform::Of(Object()->Parent())->AnchoredPosition().x;
  CanvasGroup& group = *GetComponent<CanvasGroup>();
  group.alpha = Clamp01((1 - std::abs(offCentre) / Canvas::kReferenceResolution.x) / kFadeLength);
  // Clamp01 yields exactly 1 over the solid range, so the comparison is exact and a card that has
  // begun to fade takes no presses.
  group.blocksRaycasts = group.alpha == 1;
}

void SlotLayoutItem::SetLayoutItem3D(TreeLayoutItem3D* item) { layoutItem3D = item; }

void SlotLayoutItem::MoveLeft(int slots) {
  OrchardCard::MoveLeft(slots);
  if (layoutItem3D) layoutItem3D->MoveLeft(slots);
}

void SlotLayoutItem::MoveRight(int slots) {
  OrchardCard::MoveRight(slots);
  if (layoutItem3D) layoutItem3D->MoveRight(slots);
}

// The 3D item hangs under the menu's scene root, not under this card, so destroying the card would
// leave it behind.
void SlotLayoutItem::OnRemoved() {
  if (layoutItem3D) layoutItem3D->Object()->Destroy();
}

void TreeLayoutItem::Describe(Fields& fields) {
  SlotLayoutItem::Describe(fields);
  REQUIRED_FIELD(treeName);
  REQUIRED_FIELD(treeDetails);
  REQUIRED_FIELD(instaGrowButton);
  REQUIRED_FIELD(instaGrowTitle);
  REQUIRED_FIELD(instaGrowCost);
  REQUIRED_FIELD(swapButton);
  REQUIRED_FIELD(upgradeButton);
  REQUIRED_FIELD(upgradeButtonTitle);
  REQUIRED_FIELD(upgradeButtonNotificationBadge);
  REQUIRED_FIELD(checkmark);
  REQUIRED_FIELD(costTextGO);
  REQUIRED_FIELD(purpleButtonNormal);
  REQUIRED_FIELD(purpleButtonPressed);
  OPERATION(UpgradeButtonPressed);
  OPERATION(InstaGrowButtonPressed);
  OPERATION(SwapButtonPressed);
}

// Keeps the button's authored look before ShowUpgrade first replaces it; taken later, it could be
// the purple one, and there would be no way back to green. The disabled sprite is the same in both
// states.
void TreeLayoutItem::OnCreated() {
  greenButtonNormal = upgradeButton->TargetImage()->GetSprite();
  ssNormal = upgradeButton->GetSpriteState();
  ssMax = {purpleButtonPressed, ssNormal.disabledSprite};
}

// The tree and its definition must not be null. Calling OnFrame fills the card now instead of
// leaving template text until the next frame.
void TreeLayoutItem::SetFruitTree(FruitTreePtr tree) {
  m_FruitTree = std::move(tree);
  treeName->SetTerm(m_FruitTree->GetDefinition()->GetLocalizationKey());
  OnFrame();
}

void TreeLayoutItem::DisableSwap() {
  SetButtonAvailable(swapButton, false, {swapButton->Object()->GetComponentInChildren<Text>()});
  auto* badge = swapButton->Object()->GetComponentInChildren<StoreButtonNotificationBadge>();
  if (badge) badge->Object()->SetActive(false);
}

void TreeLayoutItem::OnFrame() {
  SlotLayoutItem::OnFrame();
  // The helpers below dereference the tree, which is null until SetFruitTree.
  if (!m_FruitTree) return;
  ShowDetails();
  ShowInstaGrow();
  ShowUpgrade();
}

void TreeLayoutItem::ShowDetails() {
  treeDetails->SetText(fmt::format(
      "<sprite name=\"money\"> {}    <sprite name=\"fruit\"> {}/{}",
      StringUtilities::FormatMoneyOutputWithoutIcon(OrchardMenu::GetTreeValue(m_FruitTree)),
      m_FruitTree->GetNumberOfFruitOnTree(), m_FruitTree->GetFruitCapacity()));
}

bool TreeLayoutItem::CanInstaGrow() const {
  return CanAfford(Currency::Premium, kInstaGrowPrice) && !m_FruitTree->IsTreeFull();
}

void TreeLayoutItem::ShowInstaGrow() {
  SetButtonAvailable(instaGrowButton, CanInstaGrow(), {instaGrowTitle});
  const std::string price = FormatPrice(Currency::Premium, kInstaGrowPrice);
  // Greyed only when the player has the money but the tree is full. If the money is short, the
  // price stays as FormatPrice made it.
  const bool isGreyed = !CanInstaGrow() && CanAfford(Currency::Premium, kInstaGrowPrice);
  instaGrowCost->SetText(isGreyed ? StringUtilities::FormatNotInteractable(price) : price);
}

void TreeLayoutItem::ShowUpgrade() {
  const FruitTree& tree = *m_FruitTree;
  const bool isMax = std::ranges::all_of(
      kUpgradeTracks, [&](const UpgradeTrack& track) { return track.IsMaxed(tree); });
  // The sprites and title change only when the state flips. prevIsMax starts false, matching the
  // authored look, so a tree that is already maxed flips on the first call. UpdateSparkles reads
  // prevIsMax and so has to come after the exchange.
  if (std::exchange(prevIsMax, isMax) != isMax) {
    upgradeButton->TargetImage()->SetSprite(isMax ? purpleButtonNormal : greenButtonNormal);
    upgradeButton->SetSpriteState(isMax ? ssMax : ssNormal);
    upgradeButtonTitle->SetTerm(isMax ? "Cannon/MaxLevel" : "Orchard/Orchard_Upgrade");
    UpdateSparkles();
  }
  checkmark->SetActive(isMax);
  costTextGO->SetActive(!isMax);
  upgradeButtonNotificationBadge->SetActive(std::ranges::any_of(
      kUpgradeTracks, [&](const UpgradeTrack& track) { return track.CanBuy(tree); }));
}

// Brings the sparkles into line with prevIsMax and does nothing if they already agree, so it can
// be called at any time. OnEnabled uses it to start them again if they were no longer enabled.
void TreeLayoutItem::UpdateSparkles() {
  const bool isSparkling = sparkleSystem && sparkleSystem->IsEnabled();
  if (prevIsMax && !isSparkling) {
    sparkleSystem = UISparkleSystemHandler::BedazzleRect(upgradeButton->Object());
  }
  if (!prevIsMax && isSparkling) sparkleSystem->Remove();
}

void TreeLayoutItem::UpgradeButtonPressed() { UIHandler::OpenMenu_TreeUpgradeMenu(m_FruitTree); }

void TreeLayoutItem::InstaGrowButtonPressed() {
  // The button shows the state of the last refresh, so the balance and the tree are checked again
  // before anything is spent.
  if (!CanInstaGrow()) return;
  // Read before the charge, because analytics is given the balance from before the purchase.
  const int premiumBefore = Profile::GetPlayerProfile_Premium();
  m_FruitTree->InstaGrow();
  Profile::ChangePlayerProfile_Premium(-kInstaGrowPrice);
  // The tutorial skips only the analytics event; the price has been charged by then.
  if (TutorialHandler::IsInTutorial()) return;
  AnalyticsHandler::Orchard_Instagrow(premiumBefore);
}

// The flag sets this apart from GoToStore: true when the slot already holds a tree, false when it
// is empty.
void TreeLayoutItem::SwapButtonPressed() { UIHandler::OpenMenu_TreeStoreMenu(treeSlotIndex, true); }

void BuyTreeLayoutItem::Describe(Fields& fields) {
  SlotLayoutItem::Describe(fields);
  OPERATION(GoToStore);
}

void BuyTreeLayoutItem::GoToStore() { UIHandler::OpenMenu_TreeStoreMenu(treeSlotIndex, false); }

void BuySlotLayoutItem::Describe(Fields& fields) {
  OrchardCard::Describe(fields);
  REQUIRED_FIELD(button);
  REQUIRED_FIELD(buttonTitle);
  REQUIRED_FIELD(costText);
  OPERATION(BuySlot);
}

void BuySlotLayoutItem::SetCost(int cost, int slotIndex) {
  m_Cost = cost;
  m_SlotIndex = slotIndex;
  OnFrame();
}

void BuySlotLayoutItem::OnFrame() {
  OrchardCard::OnFrame();
  ShowPrice(button, buttonTitle, costText, Currency::Premium, m_Cost);
}

void BuySlotLayoutItem::BuySlot() {
  // A press that still reaches a destroyed card must not buy a second slot.
  if (Object()->IsDestroyed() || !CanAfford(Currency::Premium, m_Cost)) return;
  Profile::GivePlayerProfile_TreeSlot();
  Profile::ChangePlayerProfile_Premium(-m_Cost);
  // m_SlotIndex counts cards, so it is converted: with a special slot, card 4 is tree slot 3.
  AnalyticsHandler::Orchard_BuyTreeSlot(OrchardMenu::ToTreeSlotIndex(m_SlotIndex),
                                        Profile::GetPlayerProfile_TreeStoreTier());
  // The bought slot now needs an empty-slot card where this one stands, so the menu is asked to
  // rebuild.
  Object()->GetComponentInParent<OrchardMenu>()->RequestCreateLayoutItems();
}

}  // namespace tg
