/*
 * Fills a profile through its own methods: first single values, then the orchard, the fruit
 * statistics and the mounts, and money last. Saving is restricted during the changes, and one
 * explicit save follows them.
 */
#include "support/late_game_profile.h"

#include "game/core/asset_loader.h"
#include "game/core/date_time_utilities.h"
#include "game/orchard/mountain_definition.h"
#include "game/profile/player_profile.h"
#include "game/profile/player_profile_handler.h"
#include "game/profile/saving/saving_handler.h"
#include "game/progression/garage/mount_dictionary.h"

namespace tg {
namespace {

// Gives each slot of the mountain its own tree, which is upgraded and grown after it has joined
// the profile.
void FillOrchard(PlayerProfile& profile) {
  for (int slot = 0; slot < profile.GetMountain()->GetTreeSlotCapacity(); ++slot) {
    const FruitTreePtr tree = FruitTree::CreateInstance(
        AssetLoader::GetTreeDefinition("Ultimate Tree"), DateTimeUtilities::GetDateTime());
    profile.AddSlotAndTree(tree);
    tree->UpgradeFruitCapacity();
    tree->InstaGrow();
  }
}

// Statistics and progress are looked up by fruit type, not by kind. Kinds that share a type add
// their names and metres to the same entry, so two of them leave 24691 m more there.
void DiscoverAndLevelAllFruit(PlayerProfile& profile) {
  for (const FruitDefinition* kind : Assets::FindAll<FruitDefinition>()) {
    FruitStatsProfile::StatProfile& stats = profile.GetFruitStats().GetStats(kind->GetFruitType());
    stats.discoveredFruit.push_back(kind->Name());
    stats.metersTravelled += 12345.5f;
    ChallengeLevelProgress& progress =
        profile.GetChallengeProfile().GetProgress(kind->GetFruitType());
    progress.SetCurrentLevel(9, false);
    progress.SetProgress(1, 0.3f);
    progress.SetRewardCollected(2, true);
  }
}

void BuyAllMounts(MountUnlockProfile& garage) {
  for (MountTypes type : EnumValues<MountTypes>()) {
    for (const MountInfo& mount : garage.GetAvailableMounts(type)) {
      // Only a mount not yet owned is unlocked, but each one is equipped, in the order listed.
      if (!garage.IsMountPurchased(mount.Id, type)) garage.UnlockMount(mount.Id, type);
      garage.EquipMount(mount.Id, type);
    }
  }
}

}  // namespace

void MakeLateGameProfile() {
  PlayerProfileHandler::InitializePlayerProfile();
  PlayerProfile& profile = PlayerProfileHandler::GetPlayerProfile();
  // The restriction needs a profile to be loaded first, and it must be lifted again before the
  // save at the end.
  SavingHandler::RestrictSaving();
  profile.ChangeScrap(4321);
  profile.IncreaseTreeStoreTier();
  profile.UpdateDateTimeOfAppLeave();
  profile.UpdateDateTimeOfLastFreeZuzoRozovuRun();
  profile.SetInGameRewardCycleProgress(612.5);
  profile.SetHasPurchasedIAP(true);
  profile.AddGrantedTransaction("local-1");
  profile.GetDogBonusProfile().ActivateDogBonus();
  profile.GetPersistantDistanceProfile().LevelUpCannon();
  profile.GetTutorialCompletionProfile().DebugMakeTutorialComplete(TutorialTypes::Introduction);
  FillOrchard(profile);
  DiscoverAndLevelAllFruit(profile);
  BuyAllMounts(profile.GetMountUnlockProfile());
  // Adds the difference to 1e12, so the balance does not depend on what the steps above paid or
  // cost: with 500 in hand it adds 999,999,999,500. A step that moves money must stay above this
  // line.
  profile.ChangeMoney(1e12 - profile.GetMoney());
  SavingHandler::LiftSavingRestriction();
  PlayerProfileHandler::SavePlayerProfile();
}

}  // namespace tg
