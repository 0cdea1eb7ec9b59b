/*
 * Shows one tier of the store: its coloured header, and either an unlock button or the tier's
 * trees. SetTier stores the data and runs Init, which paints the block and then takes the locked
 * or the open path. A locked block checks the player's tier and scrap on every frame to keep its
 * button current. Unlock turns it into an open block in place, through the same CreateButtons that
 * Init uses.
 */
#include "engine/text/localized_text.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "game/orchard/mountain_definition.h"
#include "game/orchard/store/tree_store_items.h"
#include "game/orchard/store/tree_store_menu.h"
#include "game/profile/player_profile_handler.h"
#include "game/services/analytics_handler.h"
#include "game/ui/widgets/currency.h"

namespace tg {

REGISTER_COMPONENT(TreeStoreTierLayoutItem);

void TreeStoreTierLayoutItem::Describe(Fields& fields) {
  REQUIRED_FIELD(tierNameParams);
  REQUIRED_FIELD(header);
  REQUIRED_FIELD(lockIcon);
  REQUIRED_FIELD(contentGroup);
  REQUIRED_FIELD(unlockButton);
  REQUIRED_FIELD(unlockTitle);
  REQUIRED_FIELD(unlockPrice);
  REQUIRED_FIELD(treeItemTemplate);
  FIELD(layoutGroup);
  FIELD(bottomPaddingTrees);
  OPERATION(Unlock);
}

void TreeStoreTierLayoutItem::SetTier(const TreeStoreTierDefinition* treeStoreTier,
                                      int tierNumberFromList, bool isLocked, int slotIndex) {
  tier = treeStoreTier;
  tierNumber = tierNumberFromList;
  locked = isLocked;
  treeSlotIndex = slotIndex;
  Init();
}

void TreeStoreTierLayoutItem::Init() {
  if (layoutGroup) {
    // Read before SetUnlockButtonActive, whose SetGaps call overwrites both values in the layout
    // group.
    bottomPadding = layoutGroup->Padding().min.y;
    spacing = layoutGroup->Spacing();
  } else {
    LogError("Do not have a layout group, cannot show TreeStoreTiers correctly.");
  }
  if (!tier) return Object()->SetActive(false);
  tierNameParams->SetParameter("NUM", std::to_string(tierNumber + 1));
  PaintInTierColors();
  contentGroup->SetActive(false);
  SetUnlockButtonActive(locked && !IsGreaterThanASingleTierAhead());
  // A locked block runs one update at once, so that its price is filled in without waiting for the
  // next frame.
  locked ? OnFrame() : CreateButtons();
}

void TreeStoreTierLayoutItem::PaintInTierColors() {
  const auto setIfPresent = [](Material* material, const char* property, const Vector4& value) {
    if (material && material->HasProperty(property)) material->SetVector(property, value);
  };
  setIfPresent(header->OwnMaterial(), "_ForegroundColor", tier->GetForegroundColor());
  setIfPresent(header->OwnMaterial(), "_BackgroundColor", tier->GetBackgroundColor());
  // A zero offset keeps the one authored in the material.
  if (const Vector2 offset = tier->GetHeaderPatternOffset(); !IsZero(offset)) {
    setIfPresent(header->OwnMaterial(), "_TextureOffset", {offset, 0, 0});
  }
  buttonColor = tier->GetBackgroundColor();
  unlockButton->TargetImage()->SetColor(buttonColor);
  // Hidden texts are included because the unlock button may be inactive now and shown later. The
  // tree buttons do not exist yet; ConfigUIMaterials tints those.
  for (Text* text : Object()->GetComponentsInChildren<Text>(Inactive::Include)) {
    setIfPresent(&text->OwnFontMaterial(), "_FaceColor", tier->GetFontColor());
  }
}

void TreeStoreTierLayoutItem::SetGaps(float bottom, float between) {
  if (!layoutGroup) return;
  Insets padding = layoutGroup->Padding();
  padding.min.y = bottom;
  layoutGroup->SetPadding(padding);
  layoutGroup->SetSpacing(between);
}

void TreeStoreTierLayoutItem::SetUnlockButtonActive(bool state) {
  unlockButton->Object()->SetActive(state);
  // With no button to set apart, both gaps close to 0.
  SetGaps(state ? bottomPadding : 0, state ? spacing : 0);
}

void TreeStoreTierLayoutItem::CreateButtons() {
  if (locked) return LogWarning("Cannot CreateButtons, this tier is currently locked.");
  SetGaps(bottomPaddingTrees, spacing);
  lockIcon->SetActive(false);
  contentGroup->SetActive(true);
  if (tier->GetTrees().empty()) LogWarning("This TreeStoreTier does not have any trees!");
  for (const FruitTreeDefinition* tree : tier->GetTrees()) {
    TreeStoreTreeLayoutItem* item = Instantiate(treeItemTemplate, contentGroup);
    // ConfigUIMaterials comes last, since it needs both the tier's font colour and the tree's
    // price.
    item->SetTreeSlotIndex(treeSlotIndex);
    item->SetTree(tree);
    item->SetTier(tier, tierNumber);
    item->ConfigUIMaterials(buttonColor);
  }
  if (auto* page = Object()->GetComponentInParent<MenuStageTreeStore>()) page->UpdateFrame();
  Layout::RebuildNow(Object()->Parent());
}

bool TreeStoreTierLayoutItem::IsGreaterThanASingleTierAhead() const {
  // With the player at tier 1, tier 2 gives 2 < 2, so it is the next one; tier 3 gives 2 < 3, so
  // it is too far ahead.
  return PlayerProfileHandler::GetPlayerProfile_TreeStoreTier() + 1 < tierNumber;
}

void TreeStoreTierLayoutItem::OnFrame() {
  if (!locked || !tier) return;
  const bool isNext = !IsGreaterThanASingleTierAhead();
  // Unlocking the tier below makes this one the next, and the block finds that out here. The
  // comparison avoids setting the gaps again on every frame.
  if (unlockButton->Object()->IsActiveSelf() != isNext) SetUnlockButtonActive(isNext);
  if (!isNext) return unlockButton->SetInteractable(false);
  const bool isAffordable =
      ShowPrice(unlockButton, unlockTitle, unlockPrice, Currency::Scrap, tier->GetUnlockPrice());
  unlockButton->TargetImage()->SetColor(isAffordable ? buttonColor : kWhite);
}

void TreeStoreTierLayoutItem::Unlock() {
  const int price = tier->GetUnlockPrice();
  // The button's state can be a frame old, so the conditions are tested again.
  if (!locked || IsGreaterThanASingleTierAhead() || !CanAfford(Currency::Scrap, price)) return;
  // Must come before CreateButtons, which refuses a locked tier; it also stops OnFrame from
  // bringing the button back.
  locked = false;
  SetUnlockButtonActive(false);
  CreateButtons();
  PlayerProfileHandler::ChangePlayerProfile_Scrap(-price);
  PlayerProfileHandler::IncreasePlayerProfile_TreeStoreTier();
  AnalyticsHandler::Orchard_UnlockTreeTier(tierNumber);
  auto* page = Object()->GetComponentInParent<MenuStageTreeStore>();
  // Comes after the player's tier has risen, since the pattern's scale is worked out from it.
  if (page) page->UpdateScalableBackgroundUVs();
}

}  // namespace tg
