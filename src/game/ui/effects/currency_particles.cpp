/*
 * Sends bursts of currency particles to a target, with a sound for each arrival and, if wanted, a
 * top bar on show. The handler creates an effect from its template, and the effect's Play adds a
 * burst to it. In that burst ParticleAttractTimed steers the particles frame by frame and raises
 * an event per arrival. The effect destroys itself after its latest burst has ended, so a returned
 * pointer must not be relied on beyond that.
 */
#include "game/ui/effects/currency_particles.h"

#include "engine/effects/particle_system.h"
#include "engine/ui/canvas.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/sound_effect.h"
#include "game/ui/widgets/top_bar.h"

namespace tg {

void ParticleAttractTimed::Describe(Fields& fields) {
  REQUIRED_FIELD(MagnetPoint);
  FIELD(MagnetPower);
  FIELD(InfluenceDelay);
  FIELD(distanceThreshold);
  FIELD(useSlerp);
}

void ParticleAttractTimed::OnStart() {
  system = GetComponent<ParticleSystem>();
  // Copied once, so a later change of the system's setting is not noticed here. Without a system,
  // OnFrame does nothing.
  if (system) WorldSpace = system->settings.worldSpace;
}

// Listeners hear of the arrivals afterwards, as they may emit and so move the particles in memory.
void ParticleAttractTimed::OnFrame() {
  if (!system || !MagnetPoint) return;
  const Vector3 magnet = MagnetPoint->Position();
  // Particle positions are in the system's own space, so the magnet must be brought into it before
  // the two are subtracted.
  const Vector3 target = WorldSpace ? magnet : Object()->InverseTransformPoint(magnet);
  int arrivals = 0;
  for (Particle& particle : system->Particles()) {
    // Particles that have died or arrived may still be in the list, and must not count as arrivals
    // again.
    if (particle.remainingLifetime <= 0) continue;
    const Vector3 way = target - particle.position;
    // Proportional to the distance: with a power of 2, a particle 10 units away is drawn at 20 and
    // one 1 unit away at 2, so it slows down as it nears.
    const Vector3 pull = IsZero(way) ? Vector3(0) : way * MagnetPower;
    // Starts at InfluenceDelay and falls to 0 as the particle ages, handing control from its own
    // velocity to the pull. With a delay of 1, a start lifetime of 2 and 0.5 left, it is 0.25: a
    // quarter of the old velocity and three quarters of the pull.
    const float youth = particle.remainingLifetime / particle.startLifetime * InfluenceDelay;
    particle.velocity =
        useSlerp ? Slerp(pull, particle.velocity, youth) : Lerp(pull, particle.velocity, youth);
    if (glm::length(way) > distanceThreshold) continue;
    particle.remainingLifetime = 0;
    ++arrivals;
  }
  while (arrivals-- > 0) OnParticleReachesDestination.Raise();
}

void CurrencyParticleSystem::Describe(Fields& fields) {
  REQUIRED_FIELD(particleTemplates);
  FIELD(arrivalSound);
  REQUIRED_FIELD(topBar);
  FIELD(soloMoney);
  FIELD(soloScrap);
  FIELD(soloPremium);
  FIELD(duoScrapPremium);
}

Canvas* CurrencyParticleSystem::GetCanvas() const { return GetComponent<Canvas>(); }

void CurrencyParticleSystem::Play(Currency currency, Vector2 source, Vector2 target, float duration,
                                  float rate) {
  // The currency's number is the index, so the authored templates must be in the order of the
  // enum, with one for each currency played.
  const auto burstTemplate = particleTemplates[static_cast<size_t>(currency)];
  ParticleAttractTimed* attractor = Instantiate(burstTemplate, Object());
  attractor->Object()->SetPosition({source, 0});
  // The template must have its magnet point set; it is used here without a check.
  attractor->MagnetPoint->SetPosition({target, 0});
  attractor->OnParticleReachesDestination.Add(this,
                                              [this] { AudioManager::PlaySound(arrivalSound); });
  ParticleSystem* burst = attractor->GetComponent<ParticleSystem>();
  // Duration and rate are set before Play, so the burst runs with them from its start.
  burst->settings.duration = duration;
  burst->settings.rate = rate;
  burst->Play();
  // The wait starts over with the new burst; otherwise the effect would go when the earlier wait
  // ran out and cut this one short.
  ending.Stop();
  ending = StartRoutine(EndAfter(burst));
}

void CurrencyParticleSystem::ShowTopBar(SceneObject* group) {
  // A group is optional, the bar itself is not.
  if (group) group->SetActive(true);
  topBar->Object()->SetActive(true);
  topBar->OverrideSetup();
}

// Holds a Ref and tests it again in the loop, as the burst may be gone before the wait is over.
Routine CurrencyParticleSystem::EndAfter(Ref<ParticleSystem> lastBurst) {
  const float seconds = lastBurst->settings.duration + CurrencyParticleSystemHandler::DEATHDELAY;
  // Waits on the burst's own clock: with the game paused, a real-time burst plays on while game
  // time stands still.
  co_await Wait(lastBurst->IsRealTime() ? Wait::Clock::Real : Wait::Clock::Game, seconds);
  while (lastBurst && lastBurst->IsPlaying()) co_await NextFrame();
  // Listeners hear of the end while the effect still exists, and have one more frame before it is
  // destroyed.
  finishedShowing.Raise();
  co_await NextFrame();
  Object()->Destroy();
}

void CurrencyParticleSystemHandler::Describe(Fields& fields) {
  REQUIRED_FIELD(effectTemplate);
  OPERATION(Test);
}

void CurrencyParticleSystemHandler::OnCreated() {
  // One handler serves as the instance; another that fails to claim the place removes itself.
  if (!ClaimInstance()) Remove();
}

// Returns null, with an error, when no handler exists. Both callers test for that and pass the
// null on.
CurrencyParticleSystem* CurrencyParticleSystemHandler::CreateEffect() {
  if (instance) return Instantiate(instance->effectTemplate);
  LogError(
      "Could not open a CurrencyParticleSystemHandler!  We do not have a "
      "CurrencyParticleSystemHandler instance.");
  return nullptr;
}

CurrencyParticleSystem* CurrencyParticleSystemHandler::PlayParticle(Currency currency,
                                                                    Vector2 source, Vector2 target,
                                                                    float duration,
                                                                    float rateOverTime) {
  CurrencyParticleSystem* effect = CreateEffect();
  if (effect) effect->Play(currency, source, target, duration, rateOverTime);
  return effect;
}

// Takes the bar as a pointer to member because the effect it is called on is created here. The bar
// is shown and set up before its position is asked for, so that the particles fly to where the
// currency now sits.
CurrencyParticleSystem* CurrencyParticleSystemHandler::PlayToBar(ShowBar showBar, Currency currency,
                                                                 Vector2 source, float duration,
                                                                 float rateOverTime) {
  CurrencyParticleSystem* effect = CreateEffect();
  if (!effect) return nullptr;
  (effect->*showBar)();
  effect->Play(currency, source, TopBar::GetWorldPosition(currency), duration, rateOverTime);
  return effect;
}

CurrencyParticleSystem* CurrencyParticleSystemHandler::PlayParticleWithTopBar(Currency currency,
                                                                              Vector2 source,
                                                                              float duration,
                                                                              float rateOverTime) {
  // Indexed by currency like the templates, so the order must follow the enum, and a new currency
  // needs an entry here or the lookup runs past the end.
  constexpr ShowBar kSoloBars[] = {&CurrencyParticleSystem::ShowTopBar_SoloMoney,
                                   &CurrencyParticleSystem::ShowTopBar_SoloScrap,
                                   &CurrencyParticleSystem::ShowTopBar_SoloPremium};
  return PlayToBar(kSoloBars[static_cast<size_t>(currency)], currency, source, duration,
                   rateOverTime);
}

CurrencyParticleSystem* CurrencyParticleSystemHandler::PlayScrapParticleWithTopBarWithPremium(
    Vector2 source) {
  // The particles are scrap, though the bar shows premium beside it; duration and rate keep their
  // defaults.
  return PlayToBar(&CurrencyParticleSystem::ShowTopBar_DuoScrapPremium, Currency::Scrap, source);
}

CurrencyParticleSystem* CurrencyParticleSystemHandler::PlayPremiumParticleWithTopBarWithScrap(
    Vector2 source) {
  return PlayToBar(&CurrencyParticleSystem::ShowTopBar_DuoScrapPremium, Currency::Premium, source);
}

void CurrencyParticleSystemHandler::Test() {
  constexpr float kSeconds = 3;
  constexpr float kRate = 100;
  // PlayParticle creates an effect per call, so these three run independently, and their different
  // targets keep them apart on screen.
  PlayParticle(Currency::Money, {0, 0}, {-100, 300}, kSeconds, kRate);
  PlayParticle(Currency::Scrap, {0, 0}, {100, 300}, kSeconds, kRate);
  PlayParticle(Currency::Premium, {0, 0}, {0, -300}, kSeconds, kRate);
}

REGISTER_COMPONENT(ParticleAttractTimed);
REGISTER_COMPONENT(CurrencyParticleSystem);
REGISTER_COMPONENT(CurrencyParticleSystemHandler);

}  // namespace tg
