/*
 * Pays out scrap when a body of the player touches a pickup. A Coin adds its value at once and
 * switches itself off. A SuperCoin hides its big visual and starts a routine that spawns small
 * coins, spreads them for half a second, then flies them to the player and pays 1 for each that
 * arrives.
 */
#include "game/run/pickups/coins.h"

#include "engine/base/random.h"
#include "engine/effects/particle_system.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/sound_effect.h"
#include "game/core/physics_utilities.h"
#include "game/run/feedback/scrap_particle.h"
#include "game/run/follow_player_camera.h"
#include "game/run/player_character.h"
#include "game/run/player_score_tracker.h"

namespace tg {
namespace {

constexpr float kCoinShake = 0.05f;
constexpr float kSuperCoinShake = 0.3f;
constexpr float kArrivalScale = 0.25f;
constexpr float kArrivedAt = 0.9f;
constexpr float kHomingCurve = 1.5f;

}  // namespace

void Coin::Describe(Fields& fields) {
  FIELD(coinValue);
  FIELD(collectEffectTemplate);
  FIELD(scrapCollectSound);
}

void Coin::OnCreated() {
  if (collectEffectTemplate) collectEffect = Instantiate(collectEffectTemplate);
}

void Coin::OnTriggerEnter(Collider& other) {
  // Two bodies of a flock can touch it in the same step.
  if (!PhysicsUtilities::IsPlayer(other) || !Object()->IsActive()) return;
  AudioManager::PlaySound(scrapCollectSound, Object());
  FollowPlayerCamera::ShakePlayerCamera(kCoinShake);
  PlayerScoreTracker::AddCoinValue(coinValue);
  Object()->SetActive(false);
  ScrapParticle::SpawnScrapVFX(Object()->Position());
  if (!collectEffect) return;
  // The one effect made in OnCreated is moved here and replayed, so no touch has to create
  // another.
  collectEffect->Object()->SetPosition(Object()->Position());
  collectEffect->Play();
}

void SuperCoin::Describe(Fields& fields) {
  REQUIRED_FIELD(bigCoinVisualObject);
  FIELD(breakEffect);
  REQUIRED_FIELD(smallCoinTemplate);
  FIELD(coinsToSpawn);
  FIELD(scrapCollectSound);
}

void SuperCoin::OnEnabled() { bigCoinVisualObject->SetActive(true); }

void SuperCoin::OnTriggerEnter(Collider& other) {
  if (!PhysicsUtilities::IsPlayer(other)) return;
  AudioManager::PlaySound(scrapCollectSound, Object());
  FollowPlayerCamera::ShakePlayerCamera(kSuperCoinShake);
  bigCoinVisualObject->SetActive(false);
  // A further touch restarts the burst: the running routine ends first, so that two never move the
  // same small coins.
  burst.Stop();
  burst = StartRoutine(Burst());
  if (breakEffect) breakEffect->Play();
}

Routine SuperCoin::Burst() {
  SpawnSmallCoins();
  for (float progress = 0; progress < 1; progress += Time::Delta() / pauseBeforeCoinLerp) {
    Spread(progress);
    co_await NextFrame();
  }
  for (float progress = 0; progress < 1; progress += Time::Delta() / coinLerpTime) {
    Gather(progress);
    co_await NextFrame();
  }
  // A long frame must not cost the player the last coins.
  Gather(1);
  Object()->SetActive(false);
}

void SuperCoin::SpawnSmallCoins() {
  DestroySmallCoins();
  const Vector3 middle = Object()->Position();
  gatherPoint = middle;
  for (int i = 0; i < coinsToSpawn; ++i) {
    const Vector3 start = middle + Random().OnUnitSphere() * spawnDistance;
    const Quaternion rotation = LookRotation(Random().OnUnitSphere());
    // The coin appears in the middle; start is its goal, on a sphere of radius 3 around it.
    smallCoins.push_back({Instantiate(smallCoinTemplate, middle, rotation), start});
  }
}

void SuperCoin::Spread(float progress) {
  for (const auto& [object, start] : smallCoins) {
    // The lerp begins at the current position, so each frame closes a growing share of the
    // distance that is left.
    if (object) object->SetPosition(Lerp(object->Position(), start, progress));
  }
}

void SuperCoin::Gather(float progress) {
  if (PlayerCharacter::IsThereAPlayer()) gatherPoint = PlayerCharacter::GetPlayerPosition();
  for (size_t i = 0; i < smallCoins.size(); ++i) {
    const auto& [object, start] = smallCoins[i];
    // Collected coins stay in the list, switched off, because i and the size set the timing of the
    // others.
    if (!object || !object->IsActiveSelf()) continue;
    // Coins arrive one after another: of ten, the first has a share of 0.9 at progress 0.09, the
    // last at progress 0.9. At progress 1 no share is below 1, so the final call collects all that
    // are left.
    const float share = progress * smallCoins.size() / (i + 1);
    // The power makes a slow start: a share of 0.25 covers only 0.125 of the way.
    object->SetPosition(Lerp(start, gatherPoint, std::pow(share, kHomingCurve)));
    object->SetLocalScale(Vector3(Lerp(1.f, kArrivalScale, share)));
    if (share < kArrivedAt) continue;
    object->SetActive(false);
    PlayerScoreTracker::AddCoinValue(1);
    ScrapParticle::SpawnScrapVFX(Object()->Position());
  }
}

void SuperCoin::DestroySmallCoins() {
  for (const SmallCoin& coin : smallCoins) {
    if (coin.object) coin.object->Destroy();
  }
  smallCoins.clear();
}

REGISTER_COMPONENT(Coin);
REGISTER_COMPONENT(SuperCoin);

}  // namespace tg
