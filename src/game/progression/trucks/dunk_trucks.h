// The four trucks at the foot of the truck mountain: what they pay, how they draw the fruit in, and
// what happens when it lands in one.
#pragma once

#include "engine/scene/singleton.h"
#include "game/profile/fruit/fruit_types.h"

namespace tg {

class Animator;
class BoxCollider;
class RollingMovement;
class SoundEffect;

enum class DunkTruckRewardType { Scrap, Gold };  // Gold is the premium currency.

class DunkTruckRewardManager {
 public:
  using DunkTruckRewardAction = Event<DunkTruckRewardType, FruitRarity, int /*rewardAmount*/>;
  static inline DunkTruckRewardAction OnDunkTruckRewardTriggered;

  static DunkTruckRewardType GetRewardTypeByRarity(FruitRarity truckRarity);
  static int GetRewardAmountByRarity(FruitRarity truckRarity);
  static std::string GetRewardString(FruitRarity truckRarity);
  // Every listener is dropped afterwards, so a run pays once.
  static void TriggerDunkTruckReward(FruitRarity truckRarity);
};

// The trigger volume at a truck's opening.
class DunkTruckEntryPoint : public Component {
 public:
  // From the fruit's entry on, the run ends on the reward page.
  static bool IsFruitInATruck() { return holdingFruit; }

  void Describe(Fields& fields) override;
  void OnCreated() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void PlayEnteredEffects(SceneObject& body);
  Routine RewardAfterDelay();

  static inline Ref<DunkTruckEntryPoint> holdingFruit;

  FruitRarity truckRarity = FruitRarity::Common;
  const SoundEffect* entrySound = nullptr;
  const Template* entranceParticlesTemplate = nullptr;
  float rewardTriggerDelay = 1;  // Real seconds.
  Ref<Animator> truckAnimator;
  bool hasEntered = false;
};

// The box round a truck within which it starts to pull.
class DunkTruckAttractor : public Component {
 public:
  void PullPlayerTowardsSelf(RollingMovement& player) const;

  void Describe(Fields& fields) override;
  void OnCreated() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Ref<SceneObject> attractionPoint;
  Ref<BoxCollider> trigger;
};

// Lets only the truck that the fruit came near last pull at it.
class DunkTruckAttractionManager : public Component, public Singleton<DunkTruckAttractionManager> {
 public:
  static void SetActiveTruck(DunkTruckAttractor* attractor,
                             RollingMovement* playerThatTriggeredActivation);

  void OnFrame() override;

 private:
  Ref<DunkTruckAttractor> activeAttractor;
  Ref<RollingMovement> activePlayer;
};

}  // namespace tg
