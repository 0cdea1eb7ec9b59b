// The showroom in which the garage displays one mount at a time. It moves on real time.
#pragma once

#include "engine/effects/animation_curve.h"
#include "engine/scene/component.h"

namespace tg {

class Camera;
class Material;
class ParticleSystem;
struct MountInfo;

class Garage3DPreview : public Component {
 public:
  void ActivateCamera();
  SceneObject* GetSpawnPoint() const { return mountPreviewSpawnPoint; }

  void PreviewMount(const MountInfo& mount);
  void SetMaterialToSillouette();
  void PlayUnlockParticle();
  void PunchPreview() { StartRoutine(Punch()); }
  // Slides the model in from that side, and ends any punch.
  void WipePreview(bool wipeLeft);

  void Describe(Fields& fields) override;
  void OnCreated() override;

 private:
  void PaintModel(const std::shared_ptr<Material>& material);
  Routine Punch();
  Routine Wipe(Vector3 start);

  Ref<SceneObject> mountPreviewSpawnPoint;
  Ref<ParticleSystem> unlockParticle;
  AnimationCurve punchAnimationCurve;
  float wipeDistance = 2;  // Metres.
  float wipeTime = 0.5f;   // Seconds.
  const Material* silhouetteMaterial = nullptr;

  Ref<Camera> previewCamera;
  Ref<SceneObject> currentMountObject;
  Vector3 offset{0};
};

}  // namespace tg
