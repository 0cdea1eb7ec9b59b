// Counts play time in cycles, and has the dog dig up one reward for the last part of each.
#pragma once

#include <variant>

#include "engine/scene/singleton.h"
#include "game/profile/fruit/fruit.h"

namespace tg {

class Animator;

class InGameRewarder : public Component, public Singleton<InGameRewarder> {
 public:
  enum class RewardType { Money, Scrap, Premium, MysteryFruit };
  // Nothing, an amount of the reward type's currency, or the fruit.
  using Reward = std::variant<std::monostate, double, Fruit>;

  struct Progress {
    // Seconds into the cycle: those stored in the profile and those on the stopwatch since.
    double Seconds() const;

    Stopwatch progressTracker;
  };

  static constexpr float rewardCycleTimeLimit = 900;        // Seconds.
  static constexpr float rewardCycleRewardTimeLimit = 300;  // Seconds, at the cycle's end.
  static constexpr const char* barkFirstAnimationState = "First State";

  // A reward was rolled, claimed or dropped.
  static inline Event<> OnClaimableUpdated;

  static void CheckProgress();
  static bool IsRewardClaimable();
  static RewardType GetRewardType() { return instance ? instance->rewardType : RewardType::Money; }
  static Reward GetReward() { return instance ? instance->reward : Reward(); }
  static void RewardClaimed();
  static void HideNotification();
  // For a new profile: drops the reward that was rolled for the old one, and its play time.
  static void StartAfresh();
  // Jumps into the reward window.
  static void ForceReward();
  // Steps on from `startIndex`, counting `steps` down, to the first kind whose weight reaches it.
  static RewardType WalkToRewardType(int steps, int startIndex);

  void Describe(Fields& fields) override;
  void OnCreated() override;
  void OnStart() override;
  void OnAppPause(bool paused) override { SetCounting(!paused); }
  void OnAppFocus(bool focused) override { SetCounting(focused); }
  void OnAppQuit() override;

 private:
  bool HasReward() const { return !std::holds_alternative<std::monostate>(reward); }
  void SetCounting(bool counting);
  void StoreProgress();
  void RestartCycleAt(double seconds);
  void CheckProgressLocal();
  void QueueIdleCheckProgress();
  Routine CheckAfter(float seconds);
  void RollAReward();
  void ShowNotification();
  Routine Bark();

  Ref<Animator> barkNotification;
  RewardType rewardType = RewardType::Money;
  Reward reward;
  Progress progressTracker;
  RoutineHandle checkRoutine;
  RoutineHandle noticeRoutine;
};

}  // namespace tg
