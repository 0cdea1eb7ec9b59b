// The run's camera. It chases the fruit from behind and above, shakes and jiggles at what the fruit
// meets, and drives the speed lines and the screen's decay and hurt effects.
#pragma once

#include "engine/scene/singleton.h"

namespace tg {

class Animator;
class Camera;
class ParticleSystem;

class FollowPlayerCamera : public Component, public Singleton<FollowPlayerCamera> {
 public:
  // Without a camera these do nothing.
  static void HardSetCameraPosition(Vector3 focusPosition);
  static void ShakePlayerCamera(float intensity);
  static void SetMinimumShakeForFrame(float intensity);
  static void JigglePlayerCamera(Vector3 pushDirection);
  static Camera* GetCamera();
  static bool IsThereAFollowCamera() { return instance.Get() != nullptr; }
  static Vector3 GetCameraPosition();

  void ShakeUpdate();
  Vector3 AddJiggleToPosition(Vector3 position) const { return position + cameraJiggleOffset; }
  // Lowers the camera with speed; the game keeps it at its starting height.
  void UpdateHeight();

  void Describe(Fields& fields) override;
  void OnCreated() override;
  void OnEnabled() override;
  void OnLateFrame() override;
  void OnDisabled() override;

 private:
  static constexpr float SHAKE_AMPLITUDE = 6;
  static constexpr float SHAKE_FREQUENCY = 100;
  static constexpr float MAX_SHAKE = 3;
  static constexpr float SHAKE_FALLOFF_SPEED = 5;  // Per second.
  static constexpr float DECAY_EFFECT_DELAY = 0.25f;
  static constexpr float kFollowing = 1;
  static constexpr float kStopped = -10;

  void Local_HardSetCameraPosition(Vector3 focusPosition);
  void UpdatePositionAndRotation();
  Quaternion Gaze(Vector3 position, Vector3 velocity) const;
  void Show(Vector3 position);
  Vector3 Shake(float noiseStride) const;
  Vector3 AddShakeToPosition(Vector3 position) const;
  Quaternion AddShakeToRotation(Quaternion rotation) const;
  void JiggleUpdate();
  void JiggleCamera(Vector3 push);
  void UpdateFOV();
  void UpdateMaxSpeedEffects();
  void UpdateDecayParticleEffect();
  void HurtParticleEffect(float damageTaken);
  void SetParticleEffectsActive(bool active);
  void DisableParticlesEffects() { SetParticleEffectsActive(false); }
  void ReverseCameraDirection();
  void ResumeFollowing();

  float cameraSlowDownValue = kFollowing;
  float followBehindDistance = 10;  // Metres, as are the heights and the look offset.
  float startingHeight = 5;
  float minimumHeight = 1.5f;
  float positionLerpSpeed = 3;  // Per second, as are the other two lerp speeds.
  float lookLerpSpeed = 5;
  float wallRideLookOffset = 2;
  float velocityLookInfluence = 0.5f;
  Ref<ParticleSystem> speedLines;
  float extraFOVLimit = 20;  // Degrees, reached at the reference speed.
  float FOVLerpSpeed = 2;
  float maxReferenceSpeed = 30;
  float cameraJiggleStrength = 1;
  float jiggleSpringTension = 2;  // Per frame, as is the damping.
  float jiggleDamping = 1;
  float maxJiggleHit = 3;
  float minTimeBetweenBigJiggles = 1;
  Ref<ParticleSystem> decayParticelSystem_Dark;
  Ref<ParticleSystem> decayParticelSystem_Red;
  TemplateOf<ParticleSystem> hurtParticleTemplate_Spikes;
  TemplateOf<ParticleSystem> hurtParticleTemplate_Skulls;
  Ref<SceneObject> hurtParticleParent_Spikes;
  Ref<SceneObject> hurtParticleParent_Skulls;
  Ref<Animator> AC_DecayParticle;

  float startingFOV = 0;
  Ref<Camera> targetCamera;
  float playerSpeed = 0;
  float currentHeight = 0;
  float currentShakeAmount = 0;
  Vector3 cameraJiggleOffset{0};
  Vector3 cameraJiggleVelocity{0};
  float timeOfLastJiggle = -kInfinity;
  Vector3 cameraPosition{0};  // The pose before shake and jiggle.
  Quaternion cameraRotation;
  bool cachedDecayStatus = false;
  float timeOfDecayStart = 0;
  Ref<ParticleSystem> hurtEffect_Skulls;
  Ref<ParticleSystem> hurtEffect_Spikes;
};

}  // namespace tg
