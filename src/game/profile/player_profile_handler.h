// The one way to the player's state. Include the header of a section to use it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"

namespace tg {

class AchievementProfile;
class ChallengeProgressProfile;
class DogBonusProfile;
class FruitStatsProfile;
class FruitTree;
class LeaderboardProfile;
class LimitedTimeOfferProfile;
class MountUnlockProfile;
class MountainDefinition;
class PersistantDistanceProfile;
class RatingProfile;
class TutorialCompletionProfile;
inline namespace PlayerProfileBackend {
class PlayerProfile;
}
using FruitTreePtr = std::shared_ptr<FruitTree>;

// Everything but the first three operations needs the load to have completed.
class PlayerProfileHandler {
 public:
  using TreeStoreTierUpgradeAction = Event<>;
  using GarageTierUpgradeAction = Event<>;
  static inline TreeStoreTierUpgradeAction OnTreeStoreTierUpgraded;
  static inline GarageTierUpgradeAction OnGarageTierUpgraded;

  // Only the first call starts a load. Signed out, it completes before this returns.
  static void InitializePlayerProfile();
  static void PlayerProfileLoaded(std::unique_ptr<PlayerProfile> loadedProfile);
  static bool IsInitialized();
  static PlayerProfile& GetPlayerProfile();
  static void SavePlayerProfile();
  // Deletes every save and starts a new profile, so keep no section across frames.
  static void DeletePlayerProfile();

  static std::string GetPlayerProfile_LastSaveDate();
  static double GetPlayerProfile_Money();
  static int GetPlayerProfile_Scrap();
  static int GetPlayerProfile_Premium();
  static std::string GetPlayerProfile_DateTimeOfAppLeave();
  static int GetPlayerProfile_TreeStoreTier();
  static int GetPlayerProfile_GarageTier();
  static double GetPlayerProfile_InGameRewardCycleProgress();
  static bool GetPlayerProfile_InGameRewardClaimed();
  static bool GetPlayerProfile_HasPurchasedIAP();
  static std::string GetPlayerProfile_DateTimeOfLastFreeZuzoRozovuRun();
  static std::vector<FruitTreePtr> GetPlayerProfile_Trees();
  static std::vector<FruitTreePtr> GetPlayerProfile_TreeSlots();
  static FruitTreePtr GetPlayerProfile_SpecialTreeSlot();
  // The special tree, when there is one, comes first.
  static std::vector<FruitTreePtr> GetPlayerProfile_TreeSlotsWithSpecial();
  static std::vector<FruitTreePtr> GetPlayerProfile_TreesWithSpecial();
  static const MountainDefinition* GetPlayerProfile_Mountain();
  static bool IsSpecialFruitTree(const FruitTreePtr& fruitTree);
  static double GetAverageValueOfOrchard();
  static uint64_t GetOrchardFullGrowthTime();  // Seconds; 0 before the load.

  // Sections are changed in place; their owners then call SavePlayerProfile.
  static FruitStatsProfile& GetPlayerProfile_FruitStats();
  static ChallengeProgressProfile& GetChallengeProfile();
  static TutorialCompletionProfile& GetTutorialCompletionProfile();
  static PersistantDistanceProfile& GetPersistantDistanceProfile();
  static MountUnlockProfile& GetMountUnlockProfile();
  static LimitedTimeOfferProfile& GetLimitedTimeOfferProfile();
  static DogBonusProfile& GetDogBonusProfile();
  static RatingProfile& GetRatingProfile();
  static AchievementProfile& GetAchievementProfile();
  static LeaderboardProfile& GetLeaderboardProfile();

  // Each of these saves at once; the last three only when they succeed.
  static void ChangePlayerProfile_Money(double changeAmount);
  static void ChangePlayerProfile_Scrap(int changeAmount);
  static void ChangePlayerProfile_Premium(int changeAmount);
  static void UpdatePlayerProfile_DateTimeOfAppLeave();
  static void IncreasePlayerProfile_TreeStoreTier();
  static void IncreasePlayerProfile_GarageTier();
  static void SetPlayerProfile_InGameRewardCycleProgress(double progressInSeconds);
  static void SetPlayerProfile_InGameRewardClaimed(bool claimed);
  static void SetPlayerProfile_HasPurchasedIAP(bool purchased);
  static void UpdatePlayerProfile_DateTimeOfLastFreeZuzoRozovuRun();
  static void SetPlayerProfile_SpecialTreeSlot(FruitTreePtr fruitTree);
  static void GivePlayerProfile_Tree(FruitTreePtr tree);
  static void GivePlayerProfile_TreeSlot();
  static void GivePlayerProfile_SlotAndTree(FruitTreePtr tree);
  static bool GivePlayerProfile_TreeAtSlot(FruitTreePtr tree, int slot);
  static bool RemovePlayerProfile_Tree(FruitTreePtr tree);
  static bool RemovePlayerProfile_TreeAtSlot(int slot);
};

}  // namespace tg
