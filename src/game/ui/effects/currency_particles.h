// Bursts of currency icons that fly from a reward to its counter. They change no amount.
// Positions are screen pixels: see Canvas::ScreenPointOf.
#pragma once

#include "engine/scene/singleton.h"
#include "game/ui/widgets/currency.h"

namespace tg {

class Canvas;
class ParticleSystem;
class SoundEffect;
class TopBar;

// Steers the particles of the system on its object to a point, the more the older they are.
class ParticleAttractTimed : public Component {
 public:
  using ParticleReachesDestination = Event<>;
  ParticleReachesDestination OnParticleReachesDestination;
  Ref<SceneObject> MagnetPoint;

  void Describe(Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;

 private:
  float MagnetPower = 50;
  float InfluenceDelay = 1.5f;
  float distanceThreshold = 30;  // World units.
  bool useSlerp = true;
  bool WorldSpace = true;
  Ref<ParticleSystem> system;
};

// One effect, on a canvas of its own. It removes itself after its last burst.
class CurrencyParticleSystem : public Component {
 public:
  Event<> finishedShowing;

  Canvas* GetCanvas() const;

  void Play(Currency currency, Vector2 source, Vector2 target, float duration, float rate);
  void PlayMoney(Vector2 source, Vector2 target, float duration, float rate) {
    Play(Currency::Money, source, target, duration, rate);
  }
  void PlayScrap(Vector2 source, Vector2 target, float duration, float rate) {
    Play(Currency::Scrap, source, target, duration, rate);
  }
  void PlayPremium(Vector2 source, Vector2 target, float duration, float rate) {
    Play(Currency::Premium, source, target, duration, rate);
  }

  void ShowTopBar_SoloMoney() { ShowTopBar(soloMoney); }
  void ShowTopBar_SoloScrap() { ShowTopBar(soloScrap); }
  void ShowTopBar_SoloPremium() { ShowTopBar(soloPremium); }
  void ShowTopBar_DuoScrapPremium() { ShowTopBar(duoScrapPremium); }

  void Describe(Fields& fields) override;

 private:
  void ShowTopBar(SceneObject* group);
  Routine EndAfter(Ref<ParticleSystem> lastBurst);

  std::array<TemplateOf<ParticleAttractTimed>, 3> particleTemplates;  // By currency.
  const SoundEffect* arrivalSound = nullptr;
  Ref<TopBar> topBar;
  Ref<SceneObject> soloMoney, soloScrap, soloPremium, duoScrapPremium;
  RoutineHandle ending;
};

// Each operation that creates an effect gives null, with an error, in a scene without a handler.
class CurrencyParticleSystemHandler : public Component,
                                      public Singleton<CurrencyParticleSystemHandler> {
 public:
  static constexpr float DURATION_STANDARD = 0.5f;  // Seconds.
  static constexpr float RATE_STANDARD = 25;        // Particles per second.
  static constexpr float DEATHDELAY = 2;            // Seconds.

  static CurrencyParticleSystem* PlayParticle(Currency currency, Vector2 source, Vector2 target,
                                              float duration = DURATION_STANDARD,
                                              float rateOverTime = RATE_STANDARD);
  // To a temporary bar with that currency's counter alone.
  static CurrencyParticleSystem* PlayParticleWithTopBar(Currency currency, Vector2 source,
                                                        float duration = DURATION_STANDARD,
                                                        float rateOverTime = RATE_STANDARD);
  // To a temporary bar with both counters.
  static CurrencyParticleSystem* PlayScrapParticleWithTopBarWithPremium(Vector2 source);
  static CurrencyParticleSystem* PlayPremiumParticleWithTopBarWithScrap(Vector2 source);

  // `timing` is nothing, or a duration and a rate.
  static auto* PlayMoneyParticle(Vector2 source, Vector2 target, auto... timing) {
    return PlayParticle(Currency::Money, source, target, timing...);
  }
  static auto* PlayMoneyParticleWithTopBar(Vector2 source, auto... timing) {
    return PlayParticleWithTopBar(Currency::Money, source, timing...);
  }
  static auto* PlayScrapParticle(Vector2 source, Vector2 target, auto... timing) {
    return PlayParticle(Currency::Scrap, source, target, timing...);
  }
  static auto* PlayScrapParticleWithTopBar(Vector2 source, auto... timing) {
    return PlayParticleWithTopBar(Currency::Scrap, source, timing...);
  }
  static auto* PlayPremiumParticle(Vector2 source, Vector2 target, auto... timing) {
    return PlayParticle(Currency::Premium, source, target, timing...);
  }
  static auto* PlayPremiumParticleWithTopBar(Vector2 source, auto... timing) {
    return PlayParticleWithTopBar(Currency::Premium, source, timing...);
  }

  // Another burst in an effect that is playing: a source, a target, a duration and a rate.
  static void PlayMoneyParticleSystem_Local(CurrencyParticleSystem* effect, auto... burst) {
    effect->PlayMoney(burst...);
  }
  static void PlayScrapParticleSystem_Local(CurrencyParticleSystem* effect, auto... burst) {
    effect->PlayScrap(burst...);
  }
  static void PlayPremiumParticleSystem_Local(CurrencyParticleSystem* effect, auto... burst) {
    effect->PlayPremium(burst...);
  }

  // An authoring aid.
  static void Test();

  void Describe(Fields& fields) override;
  void OnCreated() override;

 private:
  using ShowBar = void (CurrencyParticleSystem::*)();

  static CurrencyParticleSystem* CreateEffect();
  static CurrencyParticleSystem* PlayToBar(ShowBar showBar, Currency currency, Vector2 source,
                                           float duration = DURATION_STANDARD,
                                           float rateOverTime = RATE_STANDARD);

  TemplateOf<CurrencyParticleSystem> effectTemplate;
};

}  // namespace tg
