// The market gate: it takes the fruit in and opens the market, and lets it out again if the player
// decides not to sell.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class Animator;
class MusicReference;
class SoundEffect;

class MarketEntryPoint : public Component {
 public:
  // Takes back all that the last entry did and rolls the fruit on from that gate's exit point. The
  // gate then stays shut until it is reopened. Nothing happens if no gate holds the fruit.
  static void UndoEntry();
  static bool IsFruitInAGate() { return holdingFruit; }

  // A point in the world, which moves with the gate from then on.
  void SetExitPoint(const Vector3& value) { exitPoint = Object()->InverseTransformPoint(value); }
  Vector3 GetExitPoint() const { return Object()->TransformPoint(exitPoint); }
  bool IsOpen() const { return !enterMarketForFirstTime; }
  void Reopen();
  // The gate's "RollComplete" animation calls this when it has played.
  void OpenMarketMenu();

  void Describe(Fields& fields) override;
  void OnCreated() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  struct Guest {
    Ref<Collider> collider;
    float speed;
  };

  void BeginEntry();
  void EnterMarketVisualEffect(SceneObject& body);
  void ShowImpact(SceneObject& body);
  void Release(const Guest& guest, int place) const;

  static inline Ref<MarketEntryPoint> holdingFruit;

  float marketBonusMultiplier = 1;
  const SoundEffect* marketEnter = nullptr;
  const MusicReference* mountainMusic = nullptr;
  const Template* ImpactParticle_Fast = nullptr;
  const Template* ImpactParticle_Slow = nullptr;
  Vector3 exitPoint{0};
  Ref<Animator> marketAnimator;
  bool enterMarketForFirstTime = false;  // True from the first entry on.
  bool isAnimatingMarket = false;
  std::vector<Guest> guests;
};

}  // namespace tg
