// The offer to bring a dead fruit back, for an ad or for premium currency, and the revival itself.
// Its object must stay active while the game-over panel is hidden, so it lies beside that panel.
#pragma once

#include "engine/effects/animation_curve.h"
#include "engine/scene/singleton.h"

namespace tg {

class Button;
class GameOverMenu;
class Material;
class ParticleSystem;
class SoundEffect;
class Text;

class PlayerReviver : public Component, public Singleton<PlayerReviver> {
 public:
  static constexpr int premiumBaseReviveCost = 4;

  // -1 without a reviver.
  static int TimesRevived() { return instance ? instance->timesRevived : -1; }

  // Each does nothing unless the fruit lies dead and unsold.
  void RevivePlayerWithAd();
  void RevivePlayerWithPremium();
  void RevivePlayer();
  int GetRevivePremiumCost() const;

  void Describe(Fields& fields) override;
  void OnCreated() override { instance = this; }
  void OnEnabled() override;
  void OnFrame() override { UpdateMenu(); }
  void OnDisabled() override;

 private:
  using Models = std::vector<Ref<SceneObject>>;

  bool CanRevive() const;
  void UpdateMenu();
  void AdFinished(bool success);
  Routine ReviveRoutine();
  Models SpawnRevivePlayerModels(SceneObject* parentObject) const;
  Routine AnimateRevivalModels(Models revivalModelRoots) const;

  int timesRevived = 0;
  int timesAdRevived = 0;
  TemplateOf<ParticleSystem> reviveBuildUpParticlesTemplate;
  TemplateOf<ParticleSystem> reviveSpawnParticlesTemplate;
  const Material* revivePlayerMaterial = nullptr;
  AnimationCurve reviveAnimationCurve_Scale;
  AnimationCurve reviveAnimationCurve_Rotation;
  Ref<GameOverMenu> menuIfReviveFails;
  Ref<Button> adReviveButton;
  Ref<Text> adReviveTitle;
  Ref<Button> premiumReviveButton;
  Ref<Text> premiumReviveTitle;
  Ref<Text> premiumCostDisplay;
  const SoundEffect* playerReviveSound = nullptr;
  bool HasShownAdThisSession = false;
  RoutineHandle reviving;
};

}  // namespace tg
