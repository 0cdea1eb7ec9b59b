/*
 * Sets what each truck pays, pulls the fruit towards a truck and handles its landing. An
 * attractor's trigger hands itself and the player's body to the manager, which applies the pull
 * every frame until another attractor takes its place. The entry point's trigger takes the body
 * in, waits in real time and raises the reward event with the type, rarity and amount. The paying
 * out is left to the listeners.
 */
#include "game/progression/trucks/dunk_trucks.h"

#include "engine/base/random.h"
#include "engine/effects/animator.h"
#include "engine/physics/collider.h"
#include "game/core/audio/sound_effect.h"
#include "game/core/physics_utilities.h"
#include "game/core/string_utilities.h"
#include "game/run/pickups/entry_point_effects.h"
#include "game/run/player_character.h"
#include "game/run/rolling_movement.h"

namespace tg {
namespace {

constexpr float kPullPerMetre = 5;
constexpr float kBrakePerSpeed = 15;

struct TruckReward {
  DunkTruckRewardType type;
  int amount;
};

// The one table behind the type, amount and text queries as well as the event, so what is
// displayed matches what is paid. An unknown rarity is logged and worth 0 scrap.
TruckReward RewardOf(FruitRarity truckRarity) {
  switch (truckRarity) {
    case FruitRarity::Common:
      return {DunkTruckRewardType::Scrap, 30};
    case FruitRarity::Rare:
      return {DunkTruckRewardType::Gold, 8};
    case FruitRarity::Epic:
      return {DunkTruckRewardType::Scrap, 75};
    case FruitRarity::Legendary:
      return {DunkTruckRewardType::Gold, 12};
  }
  LogError("Unsupported Rarity!");
  return {DunkTruckRewardType::Scrap, 0};
}

Vector3 Level(const Vector3& v) { return {v.x, 0, v.z}; }

}  // namespace

REGISTER_COMPONENT(DunkTruckEntryPoint);
REGISTER_COMPONENT(DunkTruckAttractor);

DunkTruckRewardType DunkTruckRewardManager::GetRewardTypeByRarity(FruitRarity truckRarity) {
  return RewardOf(truckRarity).type;
}

int DunkTruckRewardManager::GetRewardAmountByRarity(FruitRarity truckRarity) {
  return RewardOf(truckRarity).amount;
}

std::string DunkTruckRewardManager::GetRewardString(FruitRarity truckRarity) {
  const auto [type, amount] = RewardOf(truckRarity);
  if (type == DunkTruckRewardType::Gold) return StringUtilities::FormatPremiumOutput(amount);
  if (type == DunkTruckRewardType::Scrap) return StringUtilities::FormatScrapOutput(amount);
  LogError("Unsupported DunkTruckRewardType!");
  return {};
}

void DunkTruckRewardManager::TriggerDunkTruckReward(FruitRarity truckRarity) {
  const auto [type, amount] = RewardOf(truckRarity);
  OnDunkTruckRewardTriggered.Raise(type, truckRarity, amount);
  OnDunkTruckRewardTriggered.Clear();
}

void DunkTruckEntryPoint::Describe(Fields& fields) {
  REQUIRED_FIELD(truckRarity);
  FIELD(entrySound);
  FIELD(entranceParticlesTemplate);
  FIELD(rewardTriggerDelay);
}

void DunkTruckEntryPoint::OnCreated() {
  truckAnimator = Object()->GetComponentInParent<Animator>();
  // A random starting point keeps the trucks from idling in step.
  if (truckAnimator) truckAnimator->Play("Idle", 0, Random().Value());
}

void DunkTruckEntryPoint::OnTriggerEnter(Collider& other) {
  // A body that splashed earlier in the same step still meets triggers until the frame ends: the
  // big truck's opening reaches down into the lake.
  if (!PhysicsUtilities::IsPlayer(other) || other.Object()->IsDestroyed()) return;
  // Comes before the check for an earlier entry, so that every player collider that arrives is
  // switched off, while the effects and the reward happen once.
  other.SetEnabled(false);
  if (std::exchange(hasEntered, true)) return;
  // Set ahead of the effects and the delay, so IsFruitInATruck is already true during both.
  holdingFruit = this;
  PlayerCharacter::EntryPointVisualEffects();
  PlayEnteredEffects(*other.Object());
  StartRoutine(RewardAfterDelay());
}

void DunkTruckEntryPoint::PlayEnteredEffects(SceneObject& body) {
  TakeBodyIn(body, entrySound);
  if (truckAnimator) truckAnimator->SetTrigger("Entered");
  if (entranceParticlesTemplate) {
    Instantiate(entranceParticlesTemplate, Object()->Position(), Object()->Rotation());
  }
}

Routine DunkTruckEntryPoint::RewardAfterDelay() {
  co_await RealSeconds(rewardTriggerDelay);
  DunkTruckRewardManager::TriggerDunkTruckReward(truckRarity);
}

// Full at the point's height and below, and gone one trigger's height above it.
void DunkTruckAttractor::PullPlayerTowardsSelf(RollingMovement& player) const {
  if (!attractionPoint) return;
  const Vector3 offset = attractionPoint->Position() - player.Object()->Position();
  // A fruit 2 above the point, with a trigger 4 high, has half the height left, and 0.5 to the
  // fourth power is 0.0625. At or below the point the clamp gives 0 and the strength is 1.
  const float strength = std::pow(1 - Clamp01(-offset.y / trigger->GetBounds().Size().y), 4.f);
  // Only the level part counts, so the pull never lifts the fruit or pushes it down. It grows with
  // distance: 3 metres off at full strength gives 15.
  player.ApplyGradualForce(Level(offset) * kPullPerMetre * strength);

  const Vector3 velocity = Level(player.GetVelocity());
  // The cosine between the motion and the direction away from the point: 1 when heading straight
  // away, 0.5 at 60 degrees from that, and 0 when crossing or approaching. The brake thus leaves
  // an approaching fruit its speed.
  const float leaving = Clamp01(-glm::dot(Normalized(velocity), Normalized(Level(offset))));
  player.ApplyGradualForce(velocity * -kBrakePerSpeed * strength * leaving);
}

void DunkTruckAttractor::Describe(Fields& fields) { FIELD(attractionPoint); }

void DunkTruckAttractor::OnCreated() { trigger = GetComponent<BoxCollider>(); }

void DunkTruckAttractor::OnTriggerEnter(Collider& other) {
  auto* body = PhysicsUtilities::IsPlayer(other) ? other.GetComponent<RollingMovement>() : nullptr;
  if (body) DunkTruckAttractionManager::SetActiveTruck(this, body);
}

void DunkTruckAttractionManager::SetActiveTruck(DunkTruckAttractor* attractor,
                                                RollingMovement* playerThatTriggeredActivation) {
  DunkTruckAttractionManager* manager = EnsureInstance("Dunk Truck Tracker");
  manager->activeAttractor = attractor;
  manager->activePlayer = playerThatTriggeredActivation;
}

void DunkTruckAttractionManager::OnFrame() {
  // Both references are tested each frame, so the pull ends when either object is gone.
  if (activeAttractor && activePlayer) activeAttractor->PullPlayerTowardsSelf(*activePlayer);
}

}  // namespace tg
