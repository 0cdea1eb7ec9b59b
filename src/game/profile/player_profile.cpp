/*
 * Keeps the player's currencies, dates, granted payments and tree slots within their limits. Slots
 * are addressed by index and keep their place when a tree leaves, so an empty one stays in the
 * list as null. Methods that change slots report bad requests through the log and their result,
 * except AddTree, which is silent.
 */
#include "game/profile/player_profile.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "game/core/asset_loader.h"
#include "game/core/date_time_utilities.h"

namespace tg {
namespace {

// Adds in 64 bits, where two ints can't overflow, then clamps: 2,000,000,000 + 500,000,000 gives
// 2,147,483,647 instead of wrapping.
int SaturatingAdd(int a, int b) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, Limits::min(), Limits::max()));
}

// A tree without a definition also counts as free, so AddTree may replace it.
bool IsFree(const FruitTreePtr& slot) { return !slot || !slot->GetDefinition(); }

}  // namespace

// The start date copies m_LastSaveDate, which works because that member is declared, and so
// initialized, first.
PlayerProfile::PlayerProfile()
    : m_LastSaveDate(DateTimeUtilities::GetDateTime()),
      m_Mountain(AssetLoader::GetMountain(PLAYER_MOUNTAIN_NAME)),
      m_DateTimeOfAppStart(m_LastSaveDate) {}

// Takes the values as given, with no clamping or checks. The save stamp, granted payments and
// section profiles keep their defaults.
PlayerProfile::PlayerProfile(std::string lastSaveDate, double money, int scrap, int premium,
                             const MountainDefinition* mountain,
                             std::vector<FruitTreePtr> treeSlots, std::string dateTimeOfAppLeave,
                             std::string dateTimeOfAppStart, int treeStoreTier, int garageStoreTier,
                             double inGameRewardCycleProgress, bool inGameRewardClaimed,
                             bool hasPurchasedIAP, std::string dateTimeOfLastFreeZuzoRozovuRun,
                             FruitTreePtr specialTreeSlot)
    : m_LastSaveDate(std::move(lastSaveDate)),
      m_Money(money),
      m_Scrap(scrap),
      m_Premium(premium),
      m_Mountain(mountain),
      m_TreeSlots(std::move(treeSlots)),
      m_DateTimeOfAppLeave(std::move(dateTimeOfAppLeave)),
      m_DateTimeOfAppStart(std::move(dateTimeOfAppStart)),
      m_TreeStoreTier(treeStoreTier),
      m_GarageStoreTier(garageStoreTier),
      m_InGameRewardCycleProgress(inGameRewardCycleProgress),
      m_InGameRewardClaimed(inGameRewardClaimed),
      m_HasPurchasedIAP(hasPurchasedIAP),
      m_DateTimeOfLastFreeZuzoRozovuRun(std::move(dateTimeOfLastFreeZuzoRozovuRun)),
      m_SpecialTreeSlot(std::move(specialTreeSlot)) {}

// Counts whole days only, so 47 hours is 1. A start date that can't be parsed gives 0.
int PlayerProfile::GetDaysSinceFirstStart() const {
  const auto start = DateTimeUtilities::TryParse(m_DateTimeOfAppStart);
  // A clock set back before the first start counts as no days.
  if (!start || Time::Utc() < *start) return 0;
  return static_cast<int>(
      std::chrono::duration_cast<std::chrono::days>(Time::Utc() - *start).count());
}

bool PlayerProfile::HasGrantedTransaction(const std::string& transactionId) const {
  return std::ranges::find(m_GrantedTransactions, transactionId) != m_GrantedTransactions.end();
}

void PlayerProfile::AddGrantedTransaction(std::string transactionId) {
  m_GrantedTransactions.push_back(std::move(transactionId));
  // Drops one id per addition, from the front, where the oldest is. Adding a 65th id removes the
  // first.
  if (m_GrantedTransactions.size() > kGrantedTransactionsKept) {
    m_GrantedTransactions.erase(m_GrantedTransactions.begin());
  }
}

void PlayerProfile::ChangeMoney(double changeAmount) {
  // A NaN would stay in the balance through every later sum, so it is refused before it gets
  // there.
  if (std::isnan(changeAmount)) return LogError("Tried to change money by non-number");
  // Rounds the new balance, not the change: 50 + 0.4 stays 50. Only the upper end is limited.
  m_Money = std::min(std::round(m_Money + changeAmount), kMaxMoney);
}

void PlayerProfile::ChangeScrap(int changeAmount) {
  m_Scrap = SaturatingAdd(m_Scrap, changeAmount);
}

void PlayerProfile::ChangePremium(int changeAmount) {
  m_Premium = SaturatingAdd(m_Premium, changeAmount);
}

void PlayerProfile::UpdateDateTimeOfAppLeave() {
  m_DateTimeOfAppLeave = DateTimeUtilities::GetDateTime();
}

void PlayerProfile::UpdateDateTimeOfLastFreeZuzoRozovuRun() {
  m_DateTimeOfLastFreeZuzoRozovuRun = DateTimeUtilities::GetDateTime();
}

// Leaves out null slots, so positions here don't match slot indexes. Trees without a definition
// stay in.
std::vector<FruitTreePtr> PlayerProfile::GetTreesList() const {
  std::vector<FruitTreePtr> trees = m_TreeSlots;
  std::erase(trees, nullptr);
  return trees;
}

void PlayerProfile::AddTree(FruitTreePtr tree) {
  const auto slot = std::ranges::find_if(m_TreeSlots, IsFree);
  if (slot != m_TreeSlots.end()) *slot = std::move(tree);
}

// An earlier free slot takes the tree first, and the added slot then stays empty.
void PlayerProfile::AddSlotAndTree(FruitTreePtr tree) {
  AddTreeSlot();
  AddTree(std::move(tree));
}

bool PlayerProfile::AddTreeAtSlot(FruitTreePtr tree, int slot) {
  if (!IsValidSlot(slot)) {
    LogError("Slot is not valid.  Aborting AddTreeAtSlot().");
    return false;
  }
  // Stricter than AddTree: even a tree without a definition blocks the slot.
  if (m_TreeSlots[slot]) {
    LogError("TreeSlot is already full!  Aborting AddTreeAtSlot().");
    return false;
  }
  m_TreeSlots[slot] = std::move(tree);
  return true;
}

bool PlayerProfile::RemoveTree(FruitTreePtr tree) {
  if (m_TreeSlots.empty()) LogError("TreeSlots array is empty.");
  // Must be found before the replacement below, which clears every slot that holds the tree. A
  // null tree gives false and changes nothing.
  const bool held = tree && std::ranges::count(m_TreeSlots, tree) > 0;
  std::ranges::replace(m_TreeSlots, tree, nullptr);
  return held;
}

bool PlayerProfile::RemoveTreeAtSlot(int slot) {
  if (!IsValidSlot(slot)) {
    LogError("Slot is not valid.  Aborting RemoveTreeAtSlot().");
    return false;
  }
  // Only a warning: clearing an empty slot still succeeds and returns true.
  if (!m_TreeSlots[slot]) {
    LogWarning(
        "TreeSlot is already empty!  Be cautious that this is not an extra RemoveTreeAtSlot() "
        "call.");
  }
  m_TreeSlots[slot] = nullptr;
  return true;
}

bool PlayerProfile::CheckForEmptyTreeSlot() const {
  return std::ranges::any_of(m_TreeSlots, IsFree);
}

// Adds up the trees' remaining times rather than taking the longest. A tree that grows a fruit in
// 60 seconds and holds 2 of 5 adds 60 * 3 = 180.
uint64_t PlayerProfile::GetOrchardFullGrowthTime() const {
  uint64_t seconds = 0;
  for (const FruitTreePtr& tree : m_TreeSlots) {
    // IsFree goes first because the slot may be null. Full trees have nothing left to grow.
    if (IsFree(tree) || tree->IsTreeFull()) continue;
    seconds += tree->GetFruitGrowTime() *
               (int64_t{tree->GetFruitCapacity()} - tree->GetNumberOfFruitOnTree());
  }
  return seconds;
}

}  // namespace tg
