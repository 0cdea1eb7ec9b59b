/*
 * Draws three signs of the orchard's state from the player profile: a fruit count, a store badge
 * and a model that follows the store tier. The count is polled each frame, while the other two
 * refresh on events and once when enabled. They subscribe in OnEnabled and drop out in OnDisabled,
 * so each such pair must name the same events.
 */
#include "game/orchard/orchard_badges.h"

#include "engine/text/text.h"
#include "game/core/asset_loader.h"
#include "game/orchard/fruit_tree.h"
#include "game/orchard/fruit_tree_definition.h"
#include "game/orchard/mountain_definition.h"
#include "game/profile/player_profile_handler.h"
#include "game/tutorial/tutorial_handler.h"
#include "game/ui/menus/ui_handler.h"
#include "game/ui/widgets/currency.h"

namespace tg {

using Profile = PlayerProfileHandler;

REGISTER_COMPONENT(OrchardIconNotificationBadge);
REGISTER_COMPONENT(StoreButtonNotificationBadge);
REGISTER_COMPONENT(OrchardModelDisplayer);

void OrchardIconNotificationBadge::Describe(Fields& fields) {
  REQUIRED_FIELD(root);
  REQUIRED_FIELD(number);
}

void OrchardIconNotificationBadge::OnFrame() {
  int count = 0;
  for (const FruitTreePtr& tree : Profile::GetPlayerProfile_Trees()) {
    count += tree->GetNumberOfFruitOnTree();
  }
  root->SetActive(count > 0);
  if (count > 0) number->SetText(std::to_string(count));
}

void StoreButtonNotificationBadge::Describe(Fields& fields) {
  fields.Require("notificationBadge", root);
  FIELD(tierList);
}

void StoreButtonNotificationBadge::OnEnabled() {
  // A list set in the authored data wins over the loaded one.
  if (!tierList) tierList = AssetLoader::GetTreeStoreTeirListDefinition();
  UIHandler::OnBackPressed.Add(this, &NotificationBadge::UpdateBadge);
  FruitTree::OnTreeUpgraded.Add(this, &NotificationBadge::UpdateBadge);
  UpdateBadge();
}

void StoreButtonNotificationBadge::OnDisabled() {
  UIHandler::OnBackPressed.RemoveAll(this);
  FruitTree::OnTreeUpgraded.RemoveAll(this);
}

bool StoreButtonNotificationBadge::PlayerOwnsTree(const FruitTreeDefinition* tree) {
  // Trees are matched by the address of their definition, not by name.
  return std::ranges::count(Profile::GetPlayerProfile_Trees(), tree, &FruitTree::GetDefinition) > 0;
}

bool StoreButtonNotificationBadge::IsDue() const {
  if (TutorialHandler::IsInTutorial()) return false;
  const auto tiers = tierList->GetListOfTreeStoreTiers();
  const auto tier = static_cast<size_t>(Profile::GetPlayerProfile_TreeStoreTier());
  std::vector<const FruitTreeDefinition*> trees;
  if (tier < tiers.size()) trees = tiers[tier]->GetTrees();
  if (trees.empty() || PlayerOwnsTree(trees.back())) {
    // With the best tree owned, or none on sale, only the next tier is left to buy; at the last
    // tier the badge is not due.
    return tier + 1 < tiers.size() && CanAfford(Currency::Scrap, tiers[tier + 1]->GetUnlockPrice());
  }
  // Searches from the best down, so the range ends just short of the best owned tree: with A, B,
  // C, D on sale and B owned, only D and C are priced. With none owned, the range is the whole
  // tier.
  const auto bestOwned = std::find_if(trees.rbegin(), trees.rend(), PlayerOwnsTree);
  return std::any_of(trees.rbegin(), bestOwned, [](const FruitTreeDefinition* tree) {
    return CanAfford(Currency::Money, tree->GetPurchaseCost());
  });
}

void OrchardModelDisplayer::Describe(Fields& fields) { REQUIRED_FIELD(orchardModelTemplates); }

void OrchardModelDisplayer::OnEnabled() {
  Profile::OnTreeStoreTierUpgraded.Add(this, &OrchardModelDisplayer::SpawnModel);
  SpawnModel();
}

void OrchardModelDisplayer::OnDisabled() { Profile::OnTreeStoreTierUpgraded.RemoveAll(this); }

void OrchardModelDisplayer::SpawnModel() {
  if (currentDisplayObject) currentDisplayObject->Destroy();
  const auto tier = static_cast<size_t>(Profile::GetPlayerProfile_TreeStoreTier());
  // Tiers beyond the last template reuse it: with 3 templates, tier 5 shows index 2.
  currentDisplayObject = Instantiate(
      orchardModelTemplates.at(std::min(tier, orchardModelTemplates.size() - 1)), Object());
}

}  // namespace tg
