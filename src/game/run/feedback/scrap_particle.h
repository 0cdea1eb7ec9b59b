// The particle on the run's display that flies for each coin of scrap collected.
#pragma once

#include "engine/scene/singleton.h"

namespace tg {

class Canvas;
class ParticleSystem;
class RectTransform;

class ScrapParticle : public Component, public Singleton<ScrapParticle> {
 public:
  // `collectPosition` is in the world.
  static void SpawnScrapVFX(Vector3 collectPosition);

  void Describe(Fields& fields) override;
  void OnCreated() override;

 private:
  Ref<RectTransform> rectangle;
  Ref<ParticleSystem> pSystem;
  Ref<Canvas> parentCanvas;
};

}  // namespace tg
