// The cannon on the mountain's summit: the model of its level, its shot and its camera.
#pragma once

#include "engine/scene/singleton.h"

namespace tg {

class Animator;
class Camera;
class Canvas;
class ParticleSpawner;

class CannonVisuals : public Component, public Singleton<CannonVisuals> {
 public:
  // Without a cannon in the scene these warn and do nothing, and the callback is not called.
  static void PlayShootAnimation(std::function<void()> callback);
  static void EnterCannonMenu();
  static void ExitCannonMenu();

  void Local_PlayShootAnimation(std::function<void()> callback);

  void Describe(Fields& fields) override;
  void OnCreated() override;
  void OnEnabled() override;
  void OnStart() override { SpawnCannonObject(); }
  void OnDisabled() override;

 private:
  static bool InstanceCheck();
  void SpawnCannonObject();
  void ShowLevelUp();
  void SetInMenu(bool inMenu);
  Routine Shoot(std::function<void()> callback);

  float animationLength = 2.5f;     // Real seconds.
  float shootParticleDelay = 2.1f;  // Real seconds.
  Ref<SceneObject> cannonSpawnLocation;
  std::vector<TemplateOf<Animator>> cannonLevelTemplates;
  Ref<ParticleSpawner> particleSpawner;
  Ref<SceneObject> currentCannonObject;
  Ref<Animator> currentCannonAnimator;
  Ref<Animator> menuAnimator;
  Ref<Camera> cannonCamera;
  std::vector<Ref<Canvas>> m_Canvases;
};

}  // namespace tg
