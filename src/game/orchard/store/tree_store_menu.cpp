/*
 * Opens the tree store for one orchard slot and fills its page with a block for each tier in the
 * list. Setup must name the slot before the page opens, because the page reads it from the menu
 * and refuses to open at -1. Opening builds the blocks, scales the background pattern and scrolls
 * to the player's newest tier; closing destroys the blocks. While the menu is open, swiping in the
 * orchard is off.
 */
#include "game/orchard/store/tree_store_menu.h"

#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "game/core/asset_loader.h"
#include "game/orchard/mountain_definition.h"
#include "game/orchard/orchard_menu.h"
#include "game/orchard/store/tree_store_items.h"
#include "game/profile/player_profile_handler.h"
#include "game/ui/menus/ui_handler.h"

namespace tg {

REGISTER_COMPONENT(TreeStoreMenu);
REGISTER_COMPONENT(MenuStageTreeStore);

void TreeStoreMenu::Setup(int index, bool replacing) {
  treeSlotIndex = index;
  m_Replacing = replacing;
}

void TreeStoreMenu::OpenMenu() {
  Menu::OpenMenu();
  // The check leaves swiping on if the base class did not open the menu.
  if (IsOpen()) OrchardMenu::SetSwipingEnabled(false);
}

void TreeStoreMenu::CloseMenu() {
  OrchardMenu::SetSwipingEnabled(true);
  Menu::CloseMenu();
}

void MenuStageTreeStore::Describe(Fields& fields) {
  MenuStage::Describe(fields);
  FIELD(tierList);
  REQUIRED_FIELD(tierItemTemplate);
  REQUIRED_FIELD(layout);
  REQUIRED_FIELD(frame);
  REQUIRED_FIELD(scalableBackground);
}

void MenuStageTreeStore::OpenMenuStage() {
  if (!menu) menu = UIHandler::GetTreeStoreMenu();
  if (!tierList) tierList = AssetLoader::GetTreeStoreTeirListDefinition();
  if (!menu || menu->GetTreeSlotIndex() == -1) {
    return LogError("Do not have Tree Slot Index!  Will not open Menu Stage Tree Store.");
  }
  MenuStage::OpenMenuStage();
  CreateTierButtons();
  ScrollToNewestTier();
}

void MenuStageTreeStore::CloseMenuStage() {
  // Inactive blocks are included because a block without a tier hides itself.
  for (auto* block : layout->GetComponentsInChildren<TreeStoreTierLayoutItem>(Inactive::Include)) {
    block->Object()->Destroy();
  }
  MenuStage::CloseMenuStage();
}

void MenuStageTreeStore::CreateTierButtons() {
  const int playerTier = PlayerProfileHandler::GetPlayerProfile_TreeStoreTier();
  int number = 0;
  for (const TreeStoreTierDefinition* tier : tierList->GetListOfTreeStoreTiers()) {
    // With the player at tier 1, blocks 0 and 1 are open, and 2 and up are locked.
    Instantiate(tierItemTemplate, layout)
        ->SetTier(tier, number, playerTier < number, menu->GetTreeSlotIndex());
    ++number;
  }
  UpdateScalableBackgroundUVs();
  UpdateFrame();
}

void MenuStageTreeStore::UpdateScalableBackgroundUVs() {
  Material* pattern = scalableBackground->OwnMaterial();
  if (!pattern) return;
  // Rebuilt first, so that the height read below is current.
  Layout::RebuildNow(layout);
  const auto openTiers =
      static_cast<float>(PlayerProfileHandler::GetPlayerProfile_TreeStoreTier() + 1);
  const float height = scalableBackground->GetRectTransform()->Size().y;
  // At player tier 1 two tiers are open, so a height of 2000 gives 2000 / (2 * 5) = 200.
  pattern->SetFloat("_TileSize", height / (openTiers * IMAGE_HEIGHT_PER_TEIR));
}

void MenuStageTreeStore::UpdateFrame() {
  frame->SetSiblingIndex(frame->Parent()->ChildCount() - 1);
}

void MenuStageTreeStore::ScrollToNewestTier() {
  const auto blocks = layout->GetComponentsInChildren<TreeStoreTierLayoutItem>();
  const auto tier = static_cast<size_t>(PlayerProfileHandler::GetPlayerProfile_TreeStoreTier());
  // Covers an empty list too, on which front() would be undefined.
  if (tier >= blocks.size()) return;
  const auto topOf = [](const Component* block) {
    return block->Object()->LocalPosition().y +
           RectTransform::Of(block->Object())->LocalRect().max.y;
  };
  RectTransform& list = *RectTransform::Of(layout);
  const float farthest = list.Size().y - RectTransform::Of(layout->Parent())->Size().y;
  // The distance from the first block's top to the wanted one's, but no farther than the list's
  // end. With a list 2000 high in a view of 800, a distance of 1500 is cut to 1200. A list shorter
  // than the view gives a negative limit, which the next line raises to 0.
  const float scroll = std::min(topOf(blocks.front()) - topOf(blocks[tier]), farthest);
  list.SetAnchoredPosition({0, std::max(scroll, 0.f)});
}

}  // namespace tg
