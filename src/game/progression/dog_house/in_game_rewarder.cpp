/*
 * Measures play time in cycles of 900 seconds and rolls one reward for the last 300 of each.
 * Progress is the time stored in the profile plus a running stopwatch, so whatever stores the sum
 * and plays on must also reset the stopwatch. CheckProgressLocal is the centre: it rolls inside
 * the window, drops an unclaimed reward outside it, starts the next cycle and queues the next
 * check. The claimed flag in the profile blocks a second roll until the cycle restarts. Changes
 * are announced by OnClaimableUpdated, which also leads to the bark.
 */
#include "game/progression/dog_house/in_game_rewarder.h"

#include <numeric>

#include "engine/base/random.h"
#include "engine/effects/animator.h"
#include "game/core/scene_handler.h"
#include "game/profile/player_profile_handler.h"
#include "game/progression/dog_house/dog_house_visuals.h"
#include "game/progression/dog_house/reward_handler.h"
#include "game/services/limited_time_offer_profile.h"
#include "game/ui/menus/ui_handler.h"

namespace tg {
namespace {

using RewardType = InGameRewarder::RewardType;

constexpr std::array kWeights = {4, 3, 1, 2};  // In the order of RewardType.
constexpr int kKindCount = kWeights.size();
// 4 + 3 + 1 + 2 = 10.
constexpr int kTotalWeight = std::accumulate(kWeights.begin(), kWeights.end(), 0);
// 900 - 300 = 600 seconds into the cycle.
constexpr float kWindowStart =
    InGameRewarder::rewardCycleTimeLimit - InGameRewarder::rewardCycleRewardTimeLimit;
// Lies past the window's start at 600, so the next check rolls at once.
constexpr double kForcedProgress = 610;  // Seconds.

// Only the mystery fruit can fail to appear, and the result is then an empty reward.
InGameRewarder::Reward RewardOf(RewardType type) {
  switch (type) {
    case RewardType::Money:
      return RewardHandler::GetMoneyReward();
    case RewardType::Scrap:
      return static_cast<double>(RewardHandler::GetScrapReward());
    case RewardType::Premium:
      return static_cast<double>(RewardHandler::GetPremiumReward());
    case RewardType::MysteryFruit:
      break;
  }
  if (const std::optional<Fruit> fruit = RewardHandler::GetMysteryFruit()) return *fruit;
  return {};
}

}  // namespace

REGISTER_COMPONENT(InGameRewarder);

double InGameRewarder::Progress::Seconds() const {
  return PlayerProfileHandler::GetPlayerProfile_InGameRewardCycleProgress() +
         progressTracker.ElapsedSeconds();
}

void InGameRewarder::CheckProgress() {
  if (instance) instance->CheckProgressLocal();
}

bool InGameRewarder::IsRewardClaimable() {
  return instance && instance->HasReward() &&
         !PlayerProfileHandler::GetPlayerProfile_InGameRewardClaimed();
}

void InGameRewarder::RewardClaimed() {
  // The cycle may have ended while the reward was on screen; the new one keeps its own reward.
  if (instance && instance->HasReward()) {
    // Must come before the reward is emptied and goes with the flag set below.
    instance->StoreProgress();
    PlayerProfileHandler::SetPlayerProfile_InGameRewardClaimed(true);
    instance->reward = {};
  }
  OnClaimableUpdated.Raise();
  PlayerProfileHandler::GetLimitedTimeOfferProfile().TriggerLimitedTimeOffer(
      LimitedTimeOfferType::StarterPack);
}

void InGameRewarder::StartAfresh() {
  if (!instance) return;
  instance->progressTracker.progressTracker.Restart();
  CheckProgress();
}

// Claiming first clears any reward on offer, which would otherwise block a new roll; restarting
// the cycle then lifts the claimed flag again.
void InGameRewarder::ForceReward() {
  if (!instance) return;
  RewardClaimed();
  instance->RestartCycleAt(kForcedProgress);
  CheckProgress();
}

// The start index itself is tried last. With 5 steps from index 0, index 1 has weight 3 against 4,
// index 2 has 1 against 3, and index 3 has 2 against 2, so the result is MysteryFruit. The loop
// ends because the count falls on every turn while the weights stay put.
RewardType InGameRewarder::WalkToRewardType(int steps, int startIndex) {
  int index = startIndex;
  do {
    index = (index + 1) % kKindCount;
  } while (kWeights[index] < --steps);
  return static_cast<RewardType>(index);
}

void InGameRewarder::Describe(Fields& fields) {
  REQUIRED_FIELD(barkNotification);
  OPERATION(ForceReward);
}

void InGameRewarder::OnCreated() {
  if (!ClaimInstance()) LogError("There is more than one InGameRewarder!");
}

void InGameRewarder::OnStart() {
  progressTracker.progressTracker.Restart();
  QueueIdleCheckProgress();
  OnClaimableUpdated.Add(this, &InGameRewarder::ShowNotification);
}

void InGameRewarder::OnAppQuit() {
  PlayerProfileHandler::SetPlayerProfile_InGameRewardCycleProgress(progressTracker.Seconds());
}

// Time in the background does not count towards the cycle. On return the check also queues a new
// wait, measured from the present progress.
void InGameRewarder::SetCounting(bool counting) {
  if (!counting) return progressTracker.progressTracker.Stop();
  progressTracker.progressTracker.Start();
  CheckProgressLocal();
}

// The claimed flag is stored at once, and so must be the play time that it belongs to: a game
// that then ends without a quit would keep the flag for an earlier point of the cycle, and the dog
// would find nothing until that cycle had been played through again.
void InGameRewarder::StoreProgress() {
  // Read before the reset, since the sum includes the stopwatch. With 500 stored and 120 on the
  // stopwatch, 620 is stored and the stopwatch starts again from zero; without the reset those 120
  // seconds would count twice.
  const double seconds = progressTracker.Seconds();
  Stopwatch& stopwatch = progressTracker.progressTracker;
  const bool counting = stopwatch.IsRunning();
  stopwatch.Reset();
  if (counting) stopwatch.Start();
  PlayerProfileHandler::SetPlayerProfile_InGameRewardCycleProgress(seconds);
}

void InGameRewarder::RestartCycleAt(double seconds) {
  progressTracker.progressTracker.Restart();
  PlayerProfileHandler::SetPlayerProfile_InGameRewardCycleProgress(seconds);
  PlayerProfileHandler::SetPlayerProfile_InGameRewardClaimed(false);
}

void InGameRewarder::CheckProgressLocal() {
  const double progress = progressTracker.Seconds();
  // Both ends are excluded: the window is open after 600 seconds and before 900.
  if (progress > kWindowStart && progress < rewardCycleTimeLimit) {
    if (!HasReward() && !PlayerProfileHandler::GetPlayerProfile_InGameRewardClaimed())
      RollAReward();
  } else {
    // The new cycle starts at zero with the claimed flag cleared, so its window can roll again.
    if (progress > rewardCycleTimeLimit) RestartCycleAt(0);
    if (HasReward()) {
      reward = {};
      OnClaimableUpdated.Raise();
    }
  }
  QueueIdleCheckProgress();
}

// At exactly the window's start it must look again at once, or it would sleep through the window.
void InGameRewarder::QueueIdleCheckProgress() {
  const double progress = progressTracker.Seconds();
  // At 250 seconds the wait is 350, up to the window; at 700 it is 200, up to the cycle's end.
  const float nextTurn = progress <= kWindowStart ? kWindowStart : rewardCycleTimeLimit;
  checkRoutine.Stop();
  checkRoutine = StartRoutine(CheckAfter(static_cast<float>(nextTurn - progress)));
}

Routine InGameRewarder::CheckAfter(float seconds) {
  co_await RealSeconds(seconds);
  CheckProgressLocal();
  ShowNotification();
}

void InGameRewarder::RollAReward() {
  const int steps = Random().Range(0, kTotalWeight + 1);
  rewardType = WalkToRewardType(steps, Random().Range(0, kKindCount));
  reward = RewardOf(rewardType);
  if (!HasReward()) return LogError("Could not get a Mystery Fruit!  Aborting this RollAReward().");
  PlayerProfileHandler::SetPlayerProfile_InGameRewardClaimed(false);
  OnClaimableUpdated.Raise();
}

void InGameRewarder::ShowNotification() {
  // Replaces a bark that is still waiting for a valid scene, so that several events do not bark
  // several times.
  noticeRoutine.Stop();
  noticeRoutine = StartRoutine(Bark());
}

void InGameRewarder::HideNotification() {
  if (instance) instance->barkNotification->Play("Hidden");
}

Routine InGameRewarder::Bark() {
  co_await Until(&SceneHandler::IsValidSceneForOutOfGameRewarder);
  // Checked after the wait, during which the reward may have been claimed or dropped, or the menu
  // opened.
  if (!IsRewardClaimable() || UIHandler::IsMenuOpen_DogHouse()) co_return;
  barkNotification->SetBool("Golden", IsDogGolden());
  barkNotification->Play(barkFirstAnimationState);
}

}  // namespace tg
