/*
 * Runs one tree: its fruit is worked out from a stored timer date rather than ticked, and its
 * definition supplies the numbers for its three levels. CheckThenSpawnFruit turns elapsed time
 * into fruit, while picking and composting go through TakeFruit, which restarts the timer of a
 * full tree. Upgrades read the price, raise the level, charge the money and then raise an event.
 * GetSavableChunk and LoadFromChunk must agree on the key names.
 */
#include "game/orchard/fruit_tree.h"

#include "engine/base/log.h"
#include "game/core/date_time_utilities.h"
#include "game/orchard/fruit_tree_definition.h"
#include "game/profile/player_profile_handler.h"
#include "game/profile/saving/save_chunk.h"
#include "game/services/analytics_handler.h"

namespace tg {
namespace {

constexpr int kLimit = FruitTreeDefinition::UPGRADELIMIT;
constexpr int kTracks = 3;
constexpr int kPriceStep = 10;

void Save() { PlayerProfileHandler::SavePlayerProfile(); }

// The raw cost is worked out by the caller even at the limit, and is dropped here: level 2 with a
// raw 134 gives 130, level 3 gives 0.
double NextLevelPrice(int level, double rawCost) {
  return level >= kLimit ? 0 : FruitTree::GetCleanNumber(rawCost);
}

}  // namespace

// The timer date stays empty, so the first elapsed-time query starts it. The definition may be
// null, which callers can test with GetDefinition.
FruitTreePtr FruitTree::CreateInstance(const FruitTreeDefinition* definition,
                                       std::string dateTime) {
  auto tree = std::make_shared<FruitTree>();
  tree->m_Definition = definition;
  tree->timeDateOfCreation = std::move(dateTime);
  return tree;
}

double FruitTree::GetValue() const { return m_Definition ? m_Definition->GetBaseValue() : 0; }

// Needs a definition, as do the health, grow time and price getters; GetValue and GetFruitCapacity
// return 0 without one.
std::string FruitTree::GetTreeName() const { return m_Definition->GetName(); }

// Without a definition the capacity is 0, so IsTreeFull holds and no fruit grows.
int FruitTree::GetFruitCapacity() const {
  return m_Definition ? m_Definition->GetFruitCapacity(capacityLevel) : 0;
}

float FruitTree::GetFruitHealth() const { return m_Definition->GetFruitHealth(fruitHealthLevel); }

uint64_t FruitTree::GetFruitGrowTime() const {
  return m_Definition->GetFruitGrowTime(growTimeLevel);
}

double FruitTree::GetFruitHealthUpgradeCost() const {
  return NextLevelPrice(fruitHealthLevel,
                        m_Definition->GetFruitHealthUpgradeCost(fruitHealthLevel));
}

double FruitTree::GetFruitGrowTimeUpgradeCost() const {
  return NextLevelPrice(growTimeLevel, m_Definition->GetFruitGrowTimeUpgradeCost(growTimeLevel));
}

double FruitTree::GetFruitCapacityUpgradeCost() const {
  return NextLevelPrice(capacityLevel, m_Definition->GetFruitCapacityUpgradeCost(capacityLevel));
}

double FruitTree::GetCleanNumber(double value) {
  // In the default rounding mode 25 becomes 20 and 35 becomes 40; 7 stays 7.
  return value <= kPriceStep ? value : std::nearbyint(value / kPriceStep) * kPriceStep;
}

int FruitTree::GetCleanNumber(int value) {
  if (value <= kPriceStep) return value;
  return static_cast<int>(std::lrint(static_cast<float>(value) / kPriceStep) * kPriceStep);
}

void FruitTree::UpgradeFruitHealth() {
  // The price is an argument, so it is read at the old level before Upgrade raises it. The event
  // comes last, so its listeners see the new level with the money already charged.
  Upgrade(fruitHealthLevel, GetFruitHealthUpgradeCost());
  AnalyticsHandler::Orchard_UpgradeTreeHealth(*this);
  OnTreeUpgraded.Raise();
}

void FruitTree::UpgradeFruitGrowTime() {
  Upgrade(growTimeLevel, GetFruitGrowTimeUpgradeCost());
  AnalyticsHandler::Orchard_UpgradeTreeGrowTime(*this);
  OnTreeUpgraded.Raise();
}

void FruitTree::UpgradeFruitCapacity() {
  Upgrade(capacityLevel, GetFruitCapacityUpgradeCost());
  AnalyticsHandler::Orchard_UpgradeTreeCapacity(*this);
  OnTreeUpgraded.Raise();
}

// The level rises first, so that the one save holds both the payment and what it bought.
void FruitTree::Upgrade(int& level, double cost) {
  ++level;
  PlayerProfileHandler::ChangePlayerProfile_Money(-cost);
}

Fruit FruitTree::GetRandomFruitFromTreePool() {
  const FruitDefinition* first = m_Definition->GetPredeterminedFirstFruit();
  if (predeterminedFruitPicked || !first) {
    return {m_Definition->GetRandomFruitDefinition(), DateTimeUtilities::GetDateTime()};
  }
  // The set first fruit comes once per tree. The flag is saved at once, so that a reload can't
  // hand the fruit out again.
  predeterminedFruitPicked = true;
  Save();
  return {first, DateTimeUtilities::GetDateTime()};
}

void FruitTree::AddFruitOnTree() {
  // A full tree is pinned to its capacity, so the count can't pass it.
  numberOfFruitOnTheTree = IsTreeFull() ? GetFruitCapacity() : numberOfFruitOnTheTree + 1;
  Save();
}

void FruitTree::RemoveFruitFromTree() {
  TakeFruit();
  Save();
}

void FruitTree::CompostAFruitOnTree(const Fruit& fruit) {
  TakeFruit();
  PlayerProfileHandler::ChangePlayerProfile_Money(fruit.GetCompostValue());
}

// A full tree does not count time, so its timer starts afresh.
void FruitTree::TakeFruit() {
  // Must run before the count drops, since a tree with one fruit fewer may no longer be full.
  if (IsTreeFull()) lastFruitSpawnTimeDate = DateTimeUtilities::GetDateTime();
  numberOfFruitOnTheTree = std::max(1, numberOfFruitOnTheTree) - 1;
}

void FruitTree::InstaGrow() {
  AddFruitOnTree();
  // shared_from_this needs the tree to be held by a shared_ptr, as CreateInstance makes it.
  OnAnyTreeInstaGrow.Raise(shared_from_this());
}

// Time left over after the last whole fruit is dropped.
void FruitTree::CheckThenSpawnFruit() {
  if (!m_Definition || IsTreeFull()) return;
  const uint64_t growTime = GetFruitGrowTime();
  uint64_t elapsed = GetDifferenceBetweenLastSpawnDateTimeAndNow();
  if (elapsed <= growTime) return;
  // With a grow time of 60 and 150 seconds gone, this adds two fruit and stops at 30. The count is
  // raised directly rather than through AddFruitOnTree, so that the one save below covers them
  // all. The full check also ends the loop when the grow time is 0.
  for (; elapsed > growTime && !IsTreeFull(); elapsed -= growTime) ++numberOfFruitOnTheTree;
  SetLastFruitSpawnTimeDate(DateTimeUtilities::GetDateTime());
}

uint64_t FruitTree::GetDifferenceBetweenLastSpawnDateTimeAndNow() {
  const std::string now = DateTimeUtilities::GetDateTime();
  // A new tree thus measures from now to now, which is too short to grow a fruit.
  if (lastFruitSpawnTimeDate.empty()) SetLastFruitSpawnTimeDate(now);
  return DateTimeUtilities::DifferenceBetweenDateTimesInSeconds(lastFruitSpawnTimeDate, now);
}

void FruitTree::SetLastFruitSpawnTimeDate(std::string timeDate) {
  lastFruitSpawnTimeDate = std::move(timeDate);
  Save();
}

std::optional<SaveChunk> FruitTree::GetSavableChunk() {
  SaveChunk chunk;
  // LoadFromChunk refuses a chunk without a definition, so none is handed out here.
  if (!chunk.UpdateData("definition", m_Definition)) {
    LogError("Save Failed");
    return std::nullopt;
  }
  // Empty text is not stored, and a tree without its timer date would not load again.
  if (lastFruitSpawnTimeDate.empty()) lastFruitSpawnTimeDate = DateTimeUtilities::GetDateTime();
  chunk.UpdateData("timeDateOfCreation", timeDateOfCreation);
  chunk.UpdateData("fruitOnTree_count", numberOfFruitOnTheTree);
  chunk.UpdateData("lastFruitSpawnTimeDate", lastFruitSpawnTimeDate);
  chunk.UpdateData("capacityLevel", capacityLevel);
  chunk.UpdateData("fruitHealthLevel", fruitHealthLevel);
  chunk.UpdateData("growTimeLevel", growTimeLevel);
  chunk.UpdateData("predeterminedFruitPicked", predeterminedFruitPicked);
  return chunk;
}

bool FruitTree::LoadFromChunk(const SaveChunk& saveChunk) {
  // These three are required. The flag and the count below are read without a check, so a chunk
  // that lacks them still loads.
  if (!saveChunk.GetData("timeDateOfCreation", timeDateOfCreation) ||
      !saveChunk.GetData("lastFruitSpawnTimeDate", lastFruitSpawnTimeDate) ||
      !saveChunk.GetData("definition", m_Definition)) {
    return false;
  }
  LoadLevels(saveChunk);
  saveChunk.GetData("predeterminedFruitPicked", predeterminedFruitPicked);
  saveChunk.GetData("fruitOnTree_count", numberOfFruitOnTheTree);
  return true;
}

void FruitTree::LoadLevels(const SaveChunk& saveChunk) {
  // All three must be present; if one is missing, the single-level path below sets all of them.
  if (saveChunk.GetData("capacityLevel", capacityLevel) &&
      saveChunk.GetData("fruitHealthLevel", fruitHealthLevel) &&
      saveChunk.GetData("growTimeLevel", growTimeLevel)) {
    for (int* level : {&capacityLevel, &fruitHealthLevel, &growTimeLevel})
      *level = std::clamp(*level, 0, kLimit);
    return;
  }
  // Older saves hold one level, which is dealt over the tracks in turn.
  int total = 0;
  saveChunk.GetData("upgradeLevel", total);
  total = std::clamp(total, 0, kTracks * kLimit);
  // A total of 4 gives health 2, grow time 1 and capacity 1; the three shares add up to the total.
  fruitHealthLevel = (total + 2) / kTracks;
  growTimeLevel = (total + 1) / kTracks;
  capacityLevel = total / kTracks;
}

}  // namespace tg
