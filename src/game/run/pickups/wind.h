// Zones of wind that blow the fruit sideways, away from their middle.
#pragma once

#include "engine/scene/singleton.h"

namespace tg {

class ParticleSystem;
class RollingMovement;

class WindTrigger : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

// Blows on each body once, however many zones it is in.
class WindManager : public Component, public Singleton<WindManager> {
 public:
  static constexpr float WIND_STRENGTH = 30;  // Metres a second.
  static constexpr float WIND_LERP_SPEED = 100;

  // A body that is in the wind already keeps its direction.
  static void TargetEnteredTrigger(RollingMovement* target, const Vector3& windDirecction,
                                   WindTrigger* caller);
  static void TargetExitedTrigger(RollingMovement* target, WindTrigger* caller);

  void Describe(Fields& fields) override;
  void OnCreated() override;
  void OnFrame() override;

 private:
  struct WindTarget {
    Ref<RollingMovement> character;
    Vector3 windDirection{0};
    Ref<WindTrigger> tracker;  // The zone that it entered last.
    float timeEntered = 0;
  };

  static WindManager& InstanceCheck() { return *EnsureInstance("Wind Manager (instance)"); }
  static void Blow(const WindTarget& target);
  void ShowWind(const WindTarget& target);

  TemplateOf<ParticleSystem> windParticleTemplate;
  Ref<ParticleSystem> currentWindParticles;
  std::vector<WindTarget> windTargets;
};

}  // namespace tg
