/*
 * Brings a dead, unsold fruit back to life, for an ad or for premium currency. While its object is
 * active, UpdateMenu refreshes both offers every frame, and each button handler goes through
 * CanRevive before it reaches RevivePlayer. That starts ReviveRoutine, which closes the menu,
 * shows ghost copies of the character at the last safe position, spawns the real one there and
 * then counts the revival. The counters drive the rest: paid revivals raise the next price, and an
 * ad revival ends the ad offer.
 */
#include "game/run/player_reviver.h"

#include "engine/effects/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/text.h"
#include "engine/ui/widgets.h"
#include "game/core/audio/sound_effect.h"
#include "game/profile/player_profile_handler.h"
#include "game/run/follow_player_camera.h"
#include "game/run/game_over_tracker.h"
#include "game/run/player_character.h"
#include "game/run/player_score_tracker.h"
#include "game/services/ads_handler.h"
#include "game/services/analytics_handler.h"
#include "game/ui/game_over_menu.h"
#include "game/ui/settings/gameplay_pause_controller.h"
#include "game/ui/widgets/currency.h"
#include "game/ui/widgets/easing.h"

namespace tg {
namespace {

constexpr float kBuildUpTime = 3;  // Seconds, as is the next.
constexpr float kAfterglowTime = 1;
constexpr float kWobbleDegrees = 3;
// The base cost of 4 doubled 28 times is 2^30, or 1,073,741,824; one more doubling would pass the
// largest 32-bit int. A higher base cost needs a lower limit here.
constexpr int kMostDoublings = 28;  // The price must fit an int.

Vector3 RevivePoint() { return PlayerCharacter::GetLastSafePosition() + kUp; }

SceneObject* CreateAt(std::string name, SceneObject* parent, const Vector3& position) {
  SceneObject* object = SceneObject::Create(std::move(name), parent);
  object->SetPosition(position);
  object->SetRotation({});
  return object;
}

// The ghost borrows the original's mesh but not its material. World scale is copied as local
// scale, so the scale that is later animated on the root multiplies the part's true size.
void ShowGhostOf(const MeshRenderer& original, SceneObject& part, const Material* material) {
  part.SetLocalScale(original.Object()->WorldScale());
  MeshRenderer* ghost = part.AddComponent<MeshRenderer>();
  ghost->SetMesh(original.GetMesh());
  ghost->SetSharedMaterial(material);
}

}  // namespace

REGISTER_COMPONENT(PlayerReviver);

void PlayerReviver::Describe(Fields& fields) {
  REQUIRED_FIELD(reviveBuildUpParticlesTemplate);
  REQUIRED_FIELD(reviveSpawnParticlesTemplate);
  REQUIRED_FIELD(revivePlayerMaterial);
  FIELD(reviveAnimationCurve_Scale);
  FIELD(reviveAnimationCurve_Rotation);
  FIELD(menuIfReviveFails);
  FIELD(adReviveButton);
  FIELD(adReviveTitle);
  FIELD(premiumReviveButton);
  FIELD(premiumReviveTitle);
  FIELD(premiumCostDisplay);
  FIELD(playerReviveSound);
  OPERATION(RevivePlayerWithAd);
  OPERATION(RevivePlayerWithPremium);
  OPERATION(RevivePlayer);
}

void PlayerReviver::OnEnabled() {
  GameOverTracker::OnGameOver.Add(this, &PlayerReviver::UpdateMenu);
}

// Hiding the object after a revival ends up here, so the next death can report its ad offer
// afresh.
void PlayerReviver::OnDisabled() {
  GameOverTracker::OnGameOver.RemoveAll(this);
  HasShownAdThisSession = false;
}

// Only revivals without an ad raise the price: 4 at first, 8 after one, 16 after two. The lower
// clamp matters during an ad revival, when timesAdRevived is already up and timesRevived is not: 0
// - 1 gives -1, which must not become a shift.
int PlayerReviver::GetRevivePremiumCost() const {
  return premiumBaseReviveCost << std::clamp(timesRevived - timesAdRevived, 0, kMostDoublings);
}

// The running check spans the whole routine, including the second after the spawn, so a fruit that
// dies again in that time must wait for the routine to end.
bool PlayerReviver::CanRevive() const {
  return PlayerCharacter::IsPlayerDead() && !PlayerCharacter::IsFruitSold() &&
         !reviving.IsRunning();
}

void PlayerReviver::UpdateMenu() {
  ShowPrice(premiumReviveButton, premiumReviveTitle, premiumCostDisplay, Currency::Premium,
            GetRevivePremiumCost());
  if (!adReviveButton) return;
  const bool offersAd = timesAdRevived == 0 && AdsHandler::CanShowRewardedAd();
  SetButtonAvailable(adReviveButton, offersAd, {adReviveTitle});
  // The introduction's own screen leaves the usual panel, and its ad button, hidden.
  const bool isOnScreen = adReviveButton->Object()->IsActive();
  // The exchange comes last in the condition, so the flag is used up only when the offer is really
  // visible. The event then goes out once, though this runs every frame.
  if (offersAd && isOnScreen && !std::exchange(HasShownAdThisSession, true)) {
    AnalyticsHandler::OnDeath_Revive_Ad_Offer();
  }
}

void PlayerReviver::RevivePlayerWithAd() {
  if (!CanRevive() || !AdsHandler::CanShowRewardedAd()) return;
  // The ad ends at some later time, when this component may be gone; the Ref is tested for that
  // before it is used.
  AdsHandler::ShowRewardedAd([self = Ref<PlayerReviver>(this)](bool success) {
    if (self) self->AdFinished(success);
  });
  AnalyticsHandler::OnDeath_Revive_Ad_Start(timesRevived,
                                            PlayerScoreTracker::GetDistanceTravelled());
}

void PlayerReviver::AdFinished(bool success) {
  // Checked again because the state may have changed while the ad was playing.
  if (!success || !CanRevive()) return;
  AnalyticsHandler::OnDeath_Revive_Ad_Complete(timesRevived,
                                               PlayerScoreTracker::GetDistanceTravelled());
  // Raised before the revival starts, which withdraws the ad offer and keeps this revival out of
  // the premium price.
  ++timesAdRevived;
  RevivePlayer();
  AdsHandler::GiveCreditForReviveAdWatch();
}

void PlayerReviver::RevivePlayerWithPremium() {
  const int price = GetRevivePremiumCost();
  // Both checks precede the payment, so nobody is charged for a revival that RevivePlayer would
  // turn down.
  if (!CanRevive() || !CanAfford(Currency::Premium, price)) return;
  PlayerProfileHandler::ChangePlayerProfile_Premium(-price);
  RevivePlayer();
  // The routine raises timesRevived only after its waits, so the number sent here does not yet
  // include this revival.
  AnalyticsHandler::OnDeath_Revive_IAP(timesRevived, PlayerScoreTracker::GetDistanceTravelled());
}

void PlayerReviver::RevivePlayer() {
  // Keeping the handle is what makes CanRevive refuse a second start.
  if (CanRevive()) reviving = StartRoutine(ReviveRoutine());
}

Routine PlayerReviver::ReviveRoutine() {
  if (menuIfReviveFails) menuIfReviveFails->CloseMenu();
  const Vector3 spot = RevivePoint();
  const Ref<ParticleSystem> buildUp = Instantiate(reviveBuildUpParticlesTemplate);
  buildUp->Object()->SetPosition(spot);
  // The ghosts hang below the build-up effect but are destroyed on their own, since the effect's
  // object stays until the afterglow has passed.
  const Ref<SceneObject> ghosts = CreateAt("Reviving Player Models", buildUp->Object(), spot);
  const Models models = SpawnRevivePlayerModels(ghosts);
  buildUp->Play();
  AudioManager::PlaySound(playerReviveSound);
  FollowPlayerCamera::HardSetCameraPosition(spot);
  if (models.empty()) {
    LogWarning("Spawn Revive Models Fail: the character has no meshes");
    // Without ghosts to animate, the build-up still lasts its 3 seconds.
    co_await Seconds(kBuildUpTime);
  } else {
    co_await AnimateRevivalModels(models);
  }

  buildUp->Stop();
  // The ghosts go before the character is spawned, so the two are never seen together.
  ghosts->Destroy();
  const Ref<ParticleSystem> arrival = Instantiate(reviveSpawnParticlesTemplate, spot);
  arrival->Play();
  PlayerCharacter::SpawnCharacterAtPosition(spot);
  GameplayPauseController::PauseIfPlayerIsAway();
  co_await Seconds(kAfterglowTime);

  arrival->Object()->Destroy();
  buildUp->Object()->Destroy();
  // Counted only now, so the price on the screen does not change while the routine is running.
  ++timesRevived;
  // A fruit that died again at once has opened the screen again, which needs this offer.
  if (!menuIfReviveFails || !menuIfReviveFails->IsOpen()) Object()->SetActive(false);
}

PlayerReviver::Models PlayerReviver::SpawnRevivePlayerModels(SceneObject* parentObject) const {
  const CharacterMeshes bodies = PlayerCharacter::GetCharacterMeshes();
  const std::vector<Vector3> points = PlayerCharacter::GetCharacterSpawnPoints(RevivePoint());
  Models roots;
  // Bodies and spawn points are paired by index; whatever has no partner is left out.
  for (size_t i = 0; i < std::min(bodies.size(), points.size()); ++i) {
    SceneObject* root =
        CreateAt(fmt::format("Reviving Model Root ({})", i), parentObject, points[i]);
    // A root is added even if all the parts below it are skipped, so an empty result means that
    // there were no pairs at all.
    roots.emplace_back(root);
    for (size_t j = 0; j < bodies[i].size(); ++j) {
      const auto& [original, offset] = bodies[i][j];
      if (!original || !original->GetMesh()) continue;
      const std::string name = fmt::format("Reviving Model Part ({})", j);
      ShowGhostOf(*original, *CreateAt(name, root, points[i] + offset), revivePlayerMaterial);
    }
  }
  return roots;
}

// The roots are taken by value so that the coroutine holds its own list while it is suspended.
Routine PlayerReviver::AnimateRevivalModels(Models revivalModelRoots) const {
  co_await OverRealTime(kBuildUpTime, [&](float progress) {
    // The curve is scaled to degrees: a value of 1 turns each root by 3, -3 and 3 degrees about
    // its axes.
    const float wobble = reviveAnimationCurve_Rotation.Evaluate(progress) * kWobbleDegrees;
    for (SceneObject* root : revivalModelRoots) {
      root->SetLocalScale(Vector3(reviveAnimationCurve_Scale.Evaluate(progress)));
      root->SetLocalRotation(Euler(wobble, -wobble, wobble));
    }
  });
}

}  // namespace tg
