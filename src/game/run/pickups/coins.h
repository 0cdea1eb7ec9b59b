// The scrap that lies along the track: single coins, and the big one that bursts into several.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class ParticleSystem;
class SoundEffect;

class Coin : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  int coinValue = 1;
  TemplateOf<ParticleSystem> collectEffectTemplate;
  const SoundEffect* scrapCollectSound = nullptr;
  Ref<ParticleSystem> collectEffect;  // Apart from the coin, so that it plays on when that is gone.
};

class SuperCoin : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnabled() override;
  void OnDisabled() override { DestroySmallCoins(); }
  void OnTriggerEnter(Collider& other) override;

 private:
  struct SmallCoin {
    Ref<SceneObject> object;
    Vector3 start;
  };

  static constexpr float spawnDistance = 3;
  static constexpr float pauseBeforeCoinLerp = 0.5f;  // Seconds.
  static constexpr float coinLerpTime = 1;

  Routine Burst();
  void SpawnSmallCoins();
  void Spread(float progress);
  void Gather(float progress);
  void DestroySmallCoins();

  Ref<SceneObject> bigCoinVisualObject;
  Ref<ParticleSystem> breakEffect;
  const Template* smallCoinTemplate = nullptr;
  int coinsToSpawn = 10;
  const SoundEffect* scrapCollectSound = nullptr;
  std::vector<SmallCoin> smallCoins;
  // Where the small coins fly: the fruit, or the place it was last seen once no body is left.
  Vector3 gatherPoint{0};
  RoutineHandle burst;
};

}  // namespace tg
