/*
 * Finds which kinds of upgrade the player could pay for now, and dresses a notice with the icon
 * and text of one of them. FindAffordable asks one helper for each of trees, mounts and cannon,
 * and the helpers read the profile afresh on every call. Trees are weighed against money or scrap,
 * the others against scrap.
 */
#include "game/progression/market/available_upgrade_notice.h"

#include "engine/text/localized_text.h"
#include "engine/text/sprite.h"
#include "engine/ui/image.h"
#include "game/orchard/fruit_tree.h"
#include "game/orchard/fruit_tree_definition.h"
#include "game/orchard/mountain_definition.h"
#include "game/profile/player_profile_handler.h"
#include "game/progression/cannon/persistant_distance_profile.h"
#include "game/progression/garage/mount_unlock_profile.h"
#include "game/ui/widgets/currency.h"

namespace tg {
namespace {

bool OwnsTree(const FruitTreeDefinition* kind) {
  return std::ranges::any_of(
      PlayerProfileHandler::GetPlayerProfile_Trees(),
      [&](const FruitTreePtr& tree) { return tree->GetDefinition() == kind; });
}

// The kind after the best one owned in the store's current tier, or else the next tier.
bool CanAffordNextTree() {
  const auto tiers = PlayerProfileHandler::GetPlayerProfile_Mountain()
                         ->GetTreeStoreTierList()
                         ->GetListOfTreeStoreTiers();
  const size_t tier = PlayerProfileHandler::GetPlayerProfile_TreeStoreTier();
  if (tier >= tiers.size()) return false;
  const auto kinds = tiers[tier]->GetTrees();
  // Searching backwards, base() lands just after the last kind owned. Of A, B and C, owning only B
  // gives C, owning none gives A, and owning C gives the end even if A is missing.
  const auto next = std::find_if(kinds.rbegin(), kinds.rend(), OwnsTree).base();
  if (next != kinds.end()) return CanAfford(Currency::Money, (*next)->GetPurchaseCost());
  // Nothing is left above the best tree here, so the next tier's price in scrap counts; on the
  // last tier there is none.
  return tier + 1 < tiers.size() && CanAfford(Currency::Scrap, tiers[tier + 1]->GetUnlockPrice());
}

bool CanAffordMount() {
  const MountUnlockProfile& mounts = PlayerProfileHandler::GetMountUnlockProfile();
  const double scrap = AmountHeld(Currency::Scrap);
  return mounts.CanAffordAnyMount(MountTypes::Car, scrap) ||
         mounts.CanAffordAnyMount(MountTypes::Glider, scrap);
}

bool CanAffordCannon() {
  const PersistantDistanceProfile& cannon = PlayerProfileHandler::GetPersistantDistanceProfile();
  // The level is tested first, so no cost is asked for at the maximum.
  return !cannon.IsMaxLevel() && CanAfford(Currency::Scrap, cannon.GetCurrentUpgradeCost());
}

}  // namespace

REGISTER_COMPONENT(AvailableUpgradeNotice);

std::vector<AvailableUpgradeNotice::Upgrades> AvailableUpgradeNotice::FindAffordable() {
  // May come back empty; otherwise in the fixed order trees, mounts, cannon.
  std::vector<Upgrades> affordable;
  if (CanAffordNextTree()) affordable.push_back(Upgrades::Trees);
  if (CanAffordMount()) affordable.push_back(Upgrades::Mounts);
  if (CanAffordCannon()) affordable.push_back(Upgrades::Cannon);
  return affordable;
}

void AvailableUpgradeNotice::Describe(Fields& fields) {
  REQUIRED_FIELD(mountainIcons);
  REQUIRED_FIELD(icon);
  REQUIRED_FIELD(text);
}

void AvailableUpgradeNotice::Init(Upgrades upgrade) {
  constexpr std::pair<const char*, const char*> kTerms[] = {
      {TREES, TREECOLOUR}, {MOUNTS, MOUNTCOLOUR}, {CANNON, CANNONCOLOUR}};
  // The enum value indexes both kTerms and mountainIcons, so both must follow the order of
  // Upgrades.
  const auto kind = static_cast<size_t>(upgrade);
  if (kind >= mountainIcons.size()) return;
  icon->SetSprite(mountainIcons[kind]);
  text->SetTerm(kTerms[kind].first, kTerms[kind].second);
}

}  // namespace tg
