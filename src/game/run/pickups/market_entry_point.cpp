/*
 * Takes the bodies of a flock into a gate one by one, opens the market once for all of them, and
 * can send them out again. The first body claims the gate through the static holdingFruit; later
 * ones join its guest list. The menu opens from the gate's animation, or at once if there is no
 * animator. UndoEntry empties the list and gives each body its place and speed back.
 */
#include "game/run/pickups/market_entry_point.h"

#include "engine/effects/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "game/core/audio/biome_music.h"
#include "game/core/audio/sound_effect.h"
#include "game/core/physics_utilities.h"
#include "game/progression/market/fruit_market_menu.h"
#include "game/run/pickups/entry_point_effects.h"
#include "game/run/player_character.h"
#include "game/run/rolling_movement.h"
#include "game/ui/hud/run_displays.h"

namespace tg {
namespace {

constexpr float kFlockSpacing = 1.1f;
constexpr int kFlockAbreast = 3;

// Bodies leave in rows: the first in the middle, then one on each side of it.
Vector3 PlaceInFlock(int place) {
  // Place 0 gives x 0, place 1 gives 1 and place 2 gives -1, all in row 0; place 3 starts row 1 in
  // the middle. Multiplied by the spacing, place 4 lies at (1.1, 0, 1.1).
  return Vector3((place + 1) % kFlockAbreast - 1, 0, place / kFlockAbreast) * kFlockSpacing;
}

}  // namespace

void MarketEntryPoint::Describe(Fields& fields) {
  FIELD(marketBonusMultiplier);
  FIELD(marketEnter);
  FIELD(mountainMusic);
  FIELD(ImpactParticle_Fast);
  FIELD(ImpactParticle_Slow);
  OPERATION(OpenMarketMenu);
}

void MarketEntryPoint::OnCreated() { marketAnimator = GetComponent<Animator>(); }

void MarketEntryPoint::Reopen() {
  enterMarketForFirstTime = isAnimatingMarket = false;
  guests.clear();
}

void MarketEntryPoint::OnTriggerEnter(Collider& other) {
  // A gate that has let the fruit out would hold a straggler of its flock for ever.
  const bool isSpent = enterMarketForFirstTime && holdingFruit != this;
  if (!PhysicsUtilities::IsPlayer(other) || isSpent) return;
  const auto* movement = other.GetComponent<RollingMovement>();
  // The speed is noted before the entry effects reach the body, since Release needs it later.
  guests.push_back({&other, movement ? glm::length(movement->GetVelocity()) : 0});
  // With its collider off, a waiting body cannot enter a trigger again.
  other.SetEnabled(false);
  if (!enterMarketForFirstTime) BeginEntry();
  EnterMarketVisualEffect(*other.Object());
}

void MarketEntryPoint::BeginEntry() {
  PlayerCharacter::EntryPointVisualEffects();
  enterMarketForFirstTime = true;
  holdingFruit = this;
}

void MarketEntryPoint::EnterMarketVisualEffect(SceneObject& body) {
  if (marketAnimator) marketAnimator->SetTrigger("RollComplete");
  // The impact reads the body's velocity, so it comes before TakeBodyIn tells the body's parts of
  // the entry.
  ShowImpact(body);
  TakeBodyIn(body, marketEnter);
  if (!marketAnimator) OpenMarketMenu();
}

void MarketEntryPoint::ShowImpact(SceneObject& body) {
  const auto* movement = body.GetComponent<RollingMovement>();
  const Template* effect =
      movement && !movement->IsAtSpeedLinesSpeed() ? ImpactParticle_Slow : ImpactParticle_Fast;
  if (!effect) return;
  Instantiate(effect, body.Position(),
              movement ? LookRotation(-movement->GetVelocity()) : Object()->Rotation(), Object());
}

void MarketEntryPoint::OpenMarketMenu() {
  // Several bodies can each lead here, but only the first call opens the menu.
  if (std::exchange(isAnimatingMarket, true)) return;
  FruitMarketMenu::StartMarketMenu(marketBonusMultiplier);
  AudioManager::PlayMusic(mountainMusic);
}

void MarketEntryPoint::UndoEntry() {
  MarketEntryPoint* gate = std::exchange(holdingFruit, nullptr);
  if (!gate) return;
  // An entry animation that is still playing then finds the menu marked as opened and cannot open
  // it after the fruit has left.
  gate->isAnimatingMarket = true;
  int place = 0;
  for (const Guest& guest : std::exchange(gate->guests, {})) {
    // A body that is gone takes no place, so the rows close up.
    if (guest.collider) gate->Release(guest, place++);
  }
  PlayerCharacter::UndoEntryPointVisualEffects();
  HealthDisplay::SetRootActive(true);
  if (auto* music = FindInScene<BiomeMusicPlayer>()) music->ResumeMusic();
}

void MarketEntryPoint::Release(const Guest& guest, int place) const {
  SceneObject& body = *guest.collider->Object();
  body.SetPosition(GetExitPoint() + Object()->TransformDirection(PlaceInFlock(place)));
  guest.collider->SetEnabled(true);
  for (auto* part : body.GetComponentsInChildren<IEntryPointEffectable>()) {
    part->LeftEntryPointResponse();
  }
  if (auto* movement = body.GetComponent<RollingMovement>()) {
    // Only the speed is kept: a body that came in at an angle at 12 leaves at 12 along the gate's
    // forward.
    movement->HardSetVelocity(Object()->Forward() * guest.speed);
  }
}

REGISTER_COMPONENT(MarketEntryPoint);

}  // namespace tg
