// The whole saved state of the player. The game reaches it through PlayerProfileHandler; nothing
// here saves.
#pragma once

#include <memory>

#include "game/orchard/fruit_tree.h"
#include "game/profile/dog_bonus_profile.h"
#include "game/profile/fruit/fruit_stats_profile.h"
#include "game/profile/save_stamp.h"
#include "game/progression/cannon/persistant_distance_profile.h"
#include "game/progression/challenges/challenge_progress.h"
#include "game/progression/garage/mount_unlock_profile.h"
#include "game/services/achievement_profile.h"
#include "game/services/leaderboard/leaderboard_profile.h"
#include "game/services/limited_time_offer_profile.h"
#include "game/services/rating_profile.h"
#include "game/tutorial/tutorial_completion_profile.h"

namespace tg {

inline namespace PlayerProfileBackend {

class PlayerProfile {
 public:
  static constexpr const char* PLAYER_MOUNTAIN_NAME = "Mountain";
  static constexpr double startMoney = 50;
  static constexpr int startPremium = 50;
  static constexpr double kMaxMoney = 9.989e26f;  // The largest amount that can be shown.
  static constexpr int kMaxTreeSlots = 1000;      // A save that claims more is damaged.
  // The store reports a payment again only until it hears that the grant is stored, which is soon
  // after the grant, so only the latest payments need remembering.
  static constexpr size_t kGrantedTransactionsKept = 64;

  PlayerProfile();
  PlayerProfile(std::string lastSaveDate, double money, int scrap, int premium,
                const MountainDefinition* mountain, std::vector<FruitTreePtr> treeSlots,
                std::string dateTimeOfAppLeave, std::string dateTimeOfAppStart, int treeStoreTier,
                int garageStoreTier, double inGameRewardCycleProgress, bool inGameRewardClaimed,
                bool hasPurchasedIAP, std::string dateTimeOfLastFreeZuzoRozovuRun,
                FruitTreePtr specialTreeSlot);

  const std::string& GetLastSaveDate() const { return m_LastSaveDate; }
  const SaveStamp& GetSaveStamp() const { return saveStamp; }
  double GetMoney() const { return m_Money; }
  int GetScrap() const { return m_Scrap; }
  int GetPremium() const { return m_Premium; }
  const std::string& GetDateTimeOfAppLeave() const { return m_DateTimeOfAppLeave; }
  int GetTreeStoreTier() const { return m_TreeStoreTier; }
  int GetGarageStoreTier() const { return m_GarageStoreTier; }
  double GetInGameRewardCycleProgress() const { return m_InGameRewardCycleProgress; }
  bool GetInGameRewardClaimed() const { return m_InGameRewardClaimed; }
  const MountainDefinition* GetMountain() const { return m_Mountain; }
  bool GetHasPurchasedIAP() const { return m_HasPurchasedIAP; }
  const std::string& GetDateTimeOfLastFreeZuzoRozovuRun() const {
    return m_DateTimeOfLastFreeZuzoRozovuRun;
  }
  FruitTreePtr GetSpecialTreeSlot() const { return m_SpecialTreeSlot; }
  int GetDaysSinceFirstStart() const;
  bool HasGrantedTransaction(const std::string& transactionId) const;

  ChallengeProgressProfile& GetChallengeProfile() { return challengeProfile; }
  FruitStatsProfile& GetFruitStats() { return fruitStatsProfile; }
  TutorialCompletionProfile& GetTutorialCompletionProfile() { return tutorialCompletionProfile; }
  PersistantDistanceProfile& GetPersistantDistanceProfile() { return persistantDistanceProfile; }
  MountUnlockProfile& GetMountUnlockProfile() { return mountUnlockProfile; }
  LimitedTimeOfferProfile& GetLimitedTimeOfferProfile() { return limitedTimeOfferProfile; }
  DogBonusProfile& GetDogBonusProfile() { return dogBonusProfile; }
  RatingProfile& GetRatingProfile() { return ratingProfile; }
  AchievementProfile& GetAchievementProfile() { return achievementProfile; }
  LeaderboardProfile& GetLeaderboardProfile() { return leaderboardProfile; }

  // No currency has a floor: callers check that the player can pay.
  void ChangeMoney(double changeAmount);
  void ChangeScrap(int changeAmount);
  void ChangePremium(int changeAmount);
  void UpdateDateTimeOfAppLeave();
  void UpdateDateTimeOfLastFreeZuzoRozovuRun();
  void IncreaseTreeStoreTier() { ++m_TreeStoreTier; }
  void IncreaseGarageTier() { ++m_GarageStoreTier; }
  void SetInGameRewardCycleProgress(double progressInSeconds) {
    m_InGameRewardCycleProgress = progressInSeconds;
  }
  void SetInGameRewardClaimed(bool claimed) { m_InGameRewardClaimed = claimed; }
  void SetHasPurchasedIAP(bool purchased) { m_HasPurchasedIAP = purchased; }
  // Forgets the earliest beyond the number kept.
  void AddGrantedTransaction(std::string transactionId);
  void SetMountain(const MountainDefinition* mountain) { m_Mountain = mountain; }
  void SetSpecialTreeSlot(FruitTreePtr fruitTree) { m_SpecialTreeSlot = std::move(fruitTree); }
  void SetSaveStamp(const SaveStamp& stamp) { saveStamp = stamp; }

  std::vector<FruitTreePtr> GetTreeSlots() const { return m_TreeSlots; }
  std::vector<FruitTreePtr> GetTreesList() const;
  void AddTreeSlot() { m_TreeSlots.emplace_back(); }
  // Into the first free slot; with none, nothing happens.
  void AddTree(FruitTreePtr tree);
  void AddSlotAndTree(FruitTreePtr tree);
  bool AddTreeAtSlot(FruitTreePtr tree, int slot);
  bool RemoveTree(FruitTreePtr tree);
  bool RemoveTreeAtSlot(int slot);
  bool CheckForEmptyTreeSlot() const;
  uint64_t GetOrchardFullGrowthTime() const;  // Seconds.

  // Also renews the last-save date and the save stamp.
  SaveChunk GetSavableChunk();
  // Meant for a new profile, which is to be thrown away if this fails.
  bool LoadFromChunk(const SaveChunk& saveChunk);
  // The settings that came with the loaded copy. They apply only if that copy is the one kept.
  const std::optional<SaveChunk>& GetLoadedSettings() const { return loadedSettings; }

 private:
  bool IsValidSlot(int slot) const { return slot >= 0 && slot < std::ssize(m_TreeSlots); }
  void SaveSections(SaveChunk& chunk);
  void LoadSections(const SaveChunk& saveChunk);
  void LoadGrantedTransactions(const SaveChunk& saveChunk);
  bool LoadTrees(const SaveChunk& saveChunk);

  std::string m_LastSaveDate;
  SaveStamp saveStamp;
  double m_Money = startMoney;
  int m_Scrap = 0;
  int m_Premium = startPremium;
  const MountainDefinition* m_Mountain = nullptr;
  std::vector<FruitTreePtr> m_TreeSlots;
  std::string m_DateTimeOfAppLeave;
  std::string m_DateTimeOfAppStart;
  int m_TreeStoreTier = 0;
  int m_GarageStoreTier = 0;
  double m_InGameRewardCycleProgress = 0;
  bool m_InGameRewardClaimed = false;
  bool m_HasPurchasedIAP = false;
  std::string m_DateTimeOfLastFreeZuzoRozovuRun;
  FruitTreePtr m_SpecialTreeSlot;
  std::vector<std::string> m_GrantedTransactions;  // The store's ids, the latest last.

  ChallengeProgressProfile challengeProfile;
  FruitStatsProfile fruitStatsProfile;
  TutorialCompletionProfile tutorialCompletionProfile;
  PersistantDistanceProfile persistantDistanceProfile;
  MountUnlockProfile mountUnlockProfile;
  LimitedTimeOfferProfile limitedTimeOfferProfile;
  DogBonusProfile dogBonusProfile;
  RatingProfile ratingProfile;
  AchievementProfile achievementProfile;
  LeaderboardProfile leaderboardProfile;
  std::optional<SaveChunk> loadedSettings;
};

}  // namespace PlayerProfileBackend
}  // namespace tg
