/*
 * Holds the one live player profile and passes reads and changes on to it. Loading is started
 * once, and PlayerProfileLoaded then receives the finished profile; code that may run earlier asks
 * IsInitialized first. Simple getters only read, section getters hand out references that their
 * users change and then save, and the changing functions save by themselves. The tier upgrades
 * also raise an event once the change and the save call are done.
 */
#include "game/profile/player_profile_handler.h"

#include "engine/base/log.h"
#include "game/profile/player_profile.h"
#include "game/profile/saving/saving_handler.h"

namespace tg {
namespace {

// Null until PlayerProfileLoaded stores a profile. DeletePlayerProfile assigns over the object
// instead of replacing it, so the profile keeps its address.
std::unique_ptr<PlayerProfile> playerProfile;
// Becomes true when the load starts, isInitilized when it ends. Between the two a load is under
// way and the profile must not be used.
bool initStarted = false;
bool isInitilized = false;

// Reads and changes below reach the profile through here, so that one made too early is reported
// by Fatal instead of following a null pointer.
PlayerProfile& Profile() {
  if (!playerProfile) Fatal("The player profile is used before it is loaded.");
  return *playerProfile;
}

// The list is taken by value, so the insert never touches the profile's own list. Slots [A, empty,
// B] with special tree S give [S, A, empty, B]: index 1 is then slot 0. Without a special tree the
// indexes still match the slots, so do not use them as slot numbers.
std::vector<FruitTreePtr> WithSpecialFirst(std::vector<FruitTreePtr> trees) {
  if (FruitTreePtr special = Profile().GetSpecialTreeSlot()) trees.insert(trees.begin(), special);
  return trees;
}

// A refused change costs no save, and the result goes on to the caller.
bool SaveIf(bool changed) {
  if (changed) PlayerProfileHandler::SavePlayerProfile();
  return changed;
}

}  // namespace

void PlayerProfileHandler::InitializePlayerProfile() {
  // The exchange raises the flag before the load begins and gives its former value. This order
  // matters because the load can call back before it returns, and a repeated call during the load
  // must start nothing.
  if (!std::exchange(initStarted, true)) SavingHandler::LoadPlayerProfile(PlayerProfileLoaded);
}

void PlayerProfileHandler::PlayerProfileLoaded(std::unique_ptr<PlayerProfile> loadedProfile) {
  // Stored before the flag is raised, so whoever sees IsInitialized give true also finds the
  // profile. The argument must not be null: the flag would be raised all the same, and the next
  // use would reach Fatal.
  playerProfile = std::move(loadedProfile);
  isInitilized = true;
}

bool PlayerProfileHandler::IsInitialized() { return isInitilized; }

PlayerProfile& PlayerProfileHandler::GetPlayerProfile() { return Profile(); }

void PlayerProfileHandler::SavePlayerProfile() {
  // A pause or a quit can come during start-up, when there is nothing to save yet.
  if (IsInitialized()) SavingHandler::SavePlayerProfile();
}

void PlayerProfileHandler::DeletePlayerProfile() {
  SavingHandler::DeleteSave();
  // A cloud that does not answer keeps a copy of the deleted profile. The new one goes on from its
  // saves, so that such a copy can never win over it at load.
  const SaveStamp stamp = Profile().GetSaveStamp();
  // The stamp is copied out beforehand because this puts a new profile's values over everything,
  // the stamp included. After 40 saves the next one thus counts as 41, not 1. The new profile is
  // not saved here; that waits for the next save call.
  Profile() = PlayerProfile();
  Profile().SetSaveStamp(stamp);
}

std::string PlayerProfileHandler::GetPlayerProfile_LastSaveDate() {
  return Profile().GetLastSaveDate();
}

double PlayerProfileHandler::GetPlayerProfile_Money() { return Profile().GetMoney(); }

int PlayerProfileHandler::GetPlayerProfile_Scrap() { return Profile().GetScrap(); }

int PlayerProfileHandler::GetPlayerProfile_Premium() { return Profile().GetPremium(); }

std::string PlayerProfileHandler::GetPlayerProfile_DateTimeOfAppLeave() {
  return Profile().GetDateTimeOfAppLeave();
}

int PlayerProfileHandler::GetPlayerProfile_TreeStoreTier() { return Profile().GetTreeStoreTier(); }

int PlayerProfileHandler::GetPlayerProfile_GarageTier() { return Profile().GetGarageStoreTier(); }

double PlayerProfileHandler::GetPlayerProfile_InGameRewardCycleProgress() {
  return Profile().GetInGameRewardCycleProgress();
}

bool PlayerProfileHandler::GetPlayerProfile_InGameRewardClaimed() {
  return Profile().GetInGameRewardClaimed();
}

bool PlayerProfileHandler::GetPlayerProfile_HasPurchasedIAP() {
  return Profile().GetHasPurchasedIAP();
}

std::string PlayerProfileHandler::GetPlayerProfile_DateTimeOfLastFreeZuzoRozovuRun() {
  return Profile().GetDateTimeOfLastFreeZuzoRozovuRun();
}

std::vector<FruitTreePtr> PlayerProfileHandler::GetPlayerProfile_Trees() {
  return Profile().GetTreesList();
}

std::vector<FruitTreePtr> PlayerProfileHandler::GetPlayerProfile_TreeSlots() {
  return Profile().GetTreeSlots();
}

FruitTreePtr PlayerProfileHandler::GetPlayerProfile_SpecialTreeSlot() {
  return Profile().GetSpecialTreeSlot();
}

std::vector<FruitTreePtr> PlayerProfileHandler::GetPlayerProfile_TreeSlotsWithSpecial() {
  return WithSpecialFirst(Profile().GetTreeSlots());
}

std::vector<FruitTreePtr> PlayerProfileHandler::GetPlayerProfile_TreesWithSpecial() {
  return WithSpecialFirst(Profile().GetTreesList());
}

const MountainDefinition* PlayerProfileHandler::GetPlayerProfile_Mountain() {
  // Only a warning: the null still goes to the caller, who must check for it.
  if (!Profile().GetMountain()) LogWarning("PlayerProfile does not have a Mountain!");
  return Profile().GetMountain();
}

// Compares identity, not content: a second tree with equal values is not special. The null test is
// needed because an empty special slot is null too, and would otherwise match an empty tree.
bool PlayerProfileHandler::IsSpecialFruitTree(const FruitTreePtr& fruitTree) {
  return fruitTree && fruitTree == Profile().GetSpecialTreeSlot();
}

// Values 10, 20 and 60 average to 30. No trees give 0, where the division would give NaN. The
// special tree is not added here, and the list must hold no null entry, since each one is
// dereferenced.
double PlayerProfileHandler::GetAverageValueOfOrchard() {
  const std::vector<FruitTreePtr> trees = Profile().GetTreesList();
  double total = 0;
  for (const FruitTreePtr& tree : trees) total += tree->GetValue();
  return trees.empty() ? 0 : total / static_cast<double>(trees.size());
}

// The check makes this usable before the load, where the other getters of profile values would
// reach Fatal.
uint64_t PlayerProfileHandler::GetOrchardFullGrowthTime() {
  return IsInitialized() ? Profile().GetOrchardFullGrowthTime() : 0;
}

FruitStatsProfile& PlayerProfileHandler::GetPlayerProfile_FruitStats() {
  return Profile().GetFruitStats();
}

ChallengeProgressProfile& PlayerProfileHandler::GetChallengeProfile() {
  return Profile().GetChallengeProfile();
}

TutorialCompletionProfile& PlayerProfileHandler::GetTutorialCompletionProfile() {
  return Profile().GetTutorialCompletionProfile();
}

PersistantDistanceProfile& PlayerProfileHandler::GetPersistantDistanceProfile() {
  return Profile().GetPersistantDistanceProfile();
}

MountUnlockProfile& PlayerProfileHandler::GetMountUnlockProfile() {
  return Profile().GetMountUnlockProfile();
}

LimitedTimeOfferProfile& PlayerProfileHandler::GetLimitedTimeOfferProfile() {
  return Profile().GetLimitedTimeOfferProfile();
}

DogBonusProfile& PlayerProfileHandler::GetDogBonusProfile() {
  return Profile().GetDogBonusProfile();
}

RatingProfile& PlayerProfileHandler::GetRatingProfile() { return Profile().GetRatingProfile(); }

AchievementProfile& PlayerProfileHandler::GetAchievementProfile() {
  return Profile().GetAchievementProfile();
}

LeaderboardProfile& PlayerProfileHandler::GetLeaderboardProfile() {
  return Profile().GetLeaderboardProfile();
}

// Like the changers below, this alters the profile first so that the save holds the new value.
// Called before the load it reaches Fatal in Profile(), so the silent skip in SavePlayerProfile
// cannot hide a lost change.
void PlayerProfileHandler::ChangePlayerProfile_Money(double changeAmount) {
  Profile().ChangeMoney(changeAmount);
  SavePlayerProfile();
}

void PlayerProfileHandler::ChangePlayerProfile_Scrap(int changeAmount) {
  Profile().ChangeScrap(changeAmount);
  SavePlayerProfile();
}

void PlayerProfileHandler::ChangePlayerProfile_Premium(int changeAmount) {
  Profile().ChangePremium(changeAmount);
  SavePlayerProfile();
}

void PlayerProfileHandler::UpdatePlayerProfile_DateTimeOfAppLeave() {
  Profile().UpdateDateTimeOfAppLeave();
  SavePlayerProfile();
}

void PlayerProfileHandler::IncreasePlayerProfile_TreeStoreTier() {
  Profile().IncreaseTreeStoreTier();
  SavePlayerProfile();
  // Raised last, so that listeners already read the new tier.
  OnTreeStoreTierUpgraded.Raise();
}

void PlayerProfileHandler::IncreasePlayerProfile_GarageTier() {
  Profile().IncreaseGarageTier();
  SavePlayerProfile();
  OnGarageTierUpgraded.Raise();
}

// Each call asks for a save, so a timer calling this every frame would ask for one every frame.
void PlayerProfileHandler::SetPlayerProfile_InGameRewardCycleProgress(double progressInSeconds) {
  Profile().SetInGameRewardCycleProgress(progressInSeconds);
  SavePlayerProfile();
}

void PlayerProfileHandler::SetPlayerProfile_InGameRewardClaimed(bool claimed) {
  Profile().SetInGameRewardClaimed(claimed);
  SavePlayerProfile();
}

void PlayerProfileHandler::SetPlayerProfile_HasPurchasedIAP(bool purchased) {
  Profile().SetHasPurchasedIAP(purchased);
  SavePlayerProfile();
}

void PlayerProfileHandler::UpdatePlayerProfile_DateTimeOfLastFreeZuzoRozovuRun() {
  Profile().UpdateDateTimeOfLastFreeZuzoRozovuRun();
  SavePlayerProfile();
}

void PlayerProfileHandler::SetPlayerProfile_SpecialTreeSlot(FruitTreePtr fruitTree) {
  Profile().SetSpecialTreeSlot(fruitTree);
  SavePlayerProfile();
}

void PlayerProfileHandler::GivePlayerProfile_Tree(FruitTreePtr tree) {
  Profile().AddTree(tree);
  SavePlayerProfile();
}

void PlayerProfileHandler::GivePlayerProfile_TreeSlot() {
  Profile().AddTreeSlot();
  SavePlayerProfile();
}

void PlayerProfileHandler::GivePlayerProfile_SlotAndTree(FruitTreePtr tree) {
  Profile().AddSlotAndTree(tree);
  SavePlayerProfile();
}

// The slot number is not checked here. The profile decides, and its false means that nothing is
// saved.
bool PlayerProfileHandler::GivePlayerProfile_TreeAtSlot(FruitTreePtr tree, int slot) {
  return SaveIf(Profile().AddTreeAtSlot(tree, slot));
}

bool PlayerProfileHandler::RemovePlayerProfile_Tree(FruitTreePtr tree) {
  return SaveIf(Profile().RemoveTree(tree));
}

bool PlayerProfileHandler::RemovePlayerProfile_TreeAtSlot(int slot) {
  return SaveIf(Profile().RemoveTreeAtSlot(slot));
}

}  // namespace tg
