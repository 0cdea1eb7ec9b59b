/*
 * Shows a run's health, distance and scrap without changing the run. Health and distance are
 * polled from static getters on each frame, while the scrap panel is driven by events: a pickup
 * opens it, and its count moves as particles land. The scrap number can therefore lag behind the
 * tracker's total until the last particle is in.
 */
#include "game/ui/hud/run_displays.h"

#include "engine/effects/particle_system.h"
#include "engine/effects/punch_scale.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "game/core/string_utilities.h"
#include "game/run/player_character.h"
#include "game/run/player_score_tracker.h"
#include "game/ui/effects/currency_particles.h"

namespace tg {
namespace {

constexpr float kFillExponent = 1.25f;  // The bar looks emptier than it is, for the near misses.
constexpr Vector3 kScrapPunch{0.5f};
constexpr float kScrapPunchDelay = 0.02f;  // Seconds, as are the next two.
constexpr float kScrapPunchTime = 0.2f;
constexpr float kScrapLingerTime = 2;

}  // namespace

REGISTER_COMPONENT(HealthDisplay);
REGISTER_COMPONENT(DistanceTravelledDisplay);
REGISTER_COMPONENT(UI_ScrapDisplay);

SceneObject* HealthDisplay::GetRoot() {
  SceneObject* root = currentDisplay ? currentDisplay->Object() : nullptr;
  while (root && root->Parent()) root = root->Parent();
  return root;
}

void HealthDisplay::SetRootActive(bool active) {
  if (SceneObject* root = GetRoot()) root->SetActive(active);
}

void HealthDisplay::Describe(Fields& fields) {
  REQUIRED_FIELD(fillImage);
  REQUIRED_FIELD(trailingFillImage);
  FIELD(healthBarIcons);
  FIELD(normalBarColor);
  FIELD(decayHaltColor);
  FIELD(colorLerpSpeed);
  FIELD(lerpSpeed);
}

void HealthDisplay::OnFrame() {
  const CharacterHealthInfo health = PlayerCharacter::GetCharacterHealthInfo();
  // Clamped first, since pow gives NaN for a negative base with a fractional exponent. Half health
  // fills 0.5^1.25, about 0.42 of the bar.
  const float fill = std::pow(Clamp01(health.healthPercentage()), kFillExponent);
  const Color& goal = health.isDecaying ? normalBarColor : decayHaltColor;
  fillImage->SetColor(Lerp(fillImage->GetColor(), goal, colorLerpSpeed * Time::Delta()));
  ShowLives(health.healthBarIndex);
  fillImage->SetFillAmount(fill);
  // Closes a share of the remaining gap each frame, 3/60 or 5% at 60 frames a second, so the trail
  // lags behind a drop and then catches up.
  currentLerpValue = Lerp(currentLerpValue, fill, lerpSpeed * Time::Delta());
  trailingFillImage->SetFillAmount(currentLerpValue);
}

// Touches the icons only when the index changes; the cache starts at -1, so a first index of 0 or
// more gets through. Index 1 with three icons lights 0 and 1 and hides 2.
void HealthDisplay::ShowLives(int healthBarIndex) {
  if (std::exchange(cachedHealthBarIndex, healthBarIndex) == healthBarIndex) return;
  for (int i = 0; i < std::ssize(healthBarIcons); ++i) {
    if (healthBarIcons[i]) healthBarIcons[i]->SetActive(healthBarIndex >= i);
  }
}

void DistanceTravelledDisplay::Describe(Fields& fields) { REQUIRED_FIELD(displayText); }

void DistanceTravelledDisplay::OnFrame() {
  const float metres = std::trunc(PlayerScoreTracker::GetDistanceTravelled());
  displayText->SetText(StringUtilities::FormatDistanceOutput(metres));
}

void UI_ScrapDisplay::Describe(Fields& fields) {
  REQUIRED_FIELD(displayRoot);
  REQUIRED_FIELD(scrapDisplay);
}

void UI_ScrapDisplay::OnEnabled() {
  PlayerScoreTracker::OnScrapCollected.Add(this, &UI_ScrapDisplay::ShowPanel);
}

void UI_ScrapDisplay::OnDisabled() { PlayerScoreTracker::OnScrapCollected.RemoveAll(this); }

void UI_ScrapDisplay::OnStart() {
  displayRoot->SetActive(false);
  ShowCount(PlayerScoreTracker::GetScrapCollected());
  // The search starts at the parent so that an emitter beside this object is found too.
  const SceneObject* parent = Object()->Parent() ? Object()->Parent() : Scenes::Root();
  particleAttractTimed = parent->GetComponentInChildren<ParticleAttractTimed>();
  if (!particleAttractTimed) return;
  particleAttractTimed->OnParticleReachesDestination.Add(this, &UI_ScrapDisplay::OnParticleArrived);
  particleSys = particleAttractTimed->GetComponent<ParticleSystem>();
}

void UI_ScrapDisplay::ShowCount(int count) {
  scrapCountOnLastUpdate = count;
  scrapDisplay->SetText(StringUtilities::FormatScrapOutput(count));
}

// Particles that arrive in one frame all still count as live, so the last of them is recognised by
// there being none in flight.
void UI_ScrapDisplay::OnParticleArrived() {
  // Cancels the pending hide, or the timer of an earlier particle would close the panel while
  // later ones still land.
  hiding.Stop();
  ShowPanel();
  PunchScale::Play(scrapDisplay->Object(), kScrapPunch, kScrapPunchTime, kScrapPunchDelay);
  const auto isInFlight = [](const Particle& particle) { return particle.remainingLifetime > 0; };
  const bool moreAreComing =
      particleSys && std::ranges::any_of(particleSys->Particles(), isInFlight);
  const int uncounted = PlayerScoreTracker::GetScrapCollected() - scrapCountOnLastUpdate;
  // Each particle brings an equal share, rounded down. With 10 uncounted and 4 particles landing
  // one by one, the steps are 10/4 = 2, 8/3 = 2 and 6/2 = 3; the last divides by 1 and so takes
  // all 3 that remain.
  ShowCount(scrapCountOnLastUpdate +
            uncounted / (moreAreComing ? particleSys->ParticleCount() : 1));
  hiding = After(kScrapLingerTime, [this] { displayRoot->SetActive(false); });
}

}  // namespace tg
