/*
 * Shows one mount model at a time under a spawn point and animates it with routines. PreviewMount
 * comes first: it replaces the model and paints it, and silhouette, punch and wipe then act on
 * whatever model is current. Each new preview or wipe stops the routines still running, so a punch
 * must be started after them to be seen.
 */
#include "game/progression/garage/garage_3d_preview.h"

#include "engine/effects/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/progression/garage/mount_dictionary.h"
#include "game/run/feedback/pick_up_animator.h"
#include "game/ui/main_menu/mountain.h"

namespace tg {
namespace {

constexpr float kPunchSeconds = 0.2f;

}  // namespace

REGISTER_COMPONENT(Garage3DPreview);

void Garage3DPreview::ActivateCamera() { MainMenuCameraHandler::ActivateCamera(previewCamera); }

void Garage3DPreview::PreviewMount(const MountInfo& mount) {
  // Wipe writes to currentMountObject every frame without testing it, so it must end before the
  // model is destroyed.
  StopAllRoutines();
  if (currentMountObject) currentMountObject->Destroy();
  offset = mount.previewSpawnOffset;
  currentMountObject = Instantiate(mount.mountTemplate, mountPreviewSpawnPoint);
  currentMountObject->SetLocalPosition(offset);
  // A glider's hovering would fight the wipe for its position.
  if (auto* hover = currentMountObject->GetComponent<PickUpAnimator>()) hover->SetEnabled(false);

  if (const auto* first = currentMountObject->GetComponentInChildren<MeshRenderer>()) {
    // A copy, so that removing the shine does not alter the shared material. The whole model is
    // then painted with its first renderer's material.
    const std::shared_ptr<Material> previewMaterial = first->SharedMaterial()->Copy();
    previewMaterial->SetFloat("_ShinePower", 0);
    PaintModel(previewMaterial);
  }
}

void Garage3DPreview::SetMaterialToSillouette() { PaintModel(silhouetteMaterial->Copy()); }

void Garage3DPreview::PlayUnlockParticle() {
  if (unlockParticle->IsPlaying()) unlockParticle->Stop();
  unlockParticle->Play();
}

void Garage3DPreview::WipePreview(bool wipeLeft) {
  StopAllRoutines();
  if (!currentMountObject) return;
  // Worked out in world space, then brought into the spawn point's space for SetLocalPosition.
  // With an unturned, unscaled spawn point at x = 5, a left wipe of 2 starts at 3, which is local
  // -2, plus the offset.
  const Vector3 aside =
      mountPreviewSpawnPoint->Position() + (wipeLeft ? -kRight : kRight) * wipeDistance;
  StartRoutine(Wipe(mountPreviewSpawnPoint->InverseTransformPoint(aside) + offset));
}

void Garage3DPreview::Describe(Fields& fields) {
  REQUIRED_FIELD(mountPreviewSpawnPoint);
  REQUIRED_FIELD(unlockParticle);
  REQUIRED_FIELD(punchAnimationCurve);
  FIELD(wipeDistance);
  FIELD(wipeTime);
  REQUIRED_FIELD(silhouetteMaterial);
}

void Garage3DPreview::OnCreated() {
  previewCamera = Object()->GetComponentInChildren<Camera>(Inactive::Include);
  previewCamera->SetEnabled(false);
}

void Garage3DPreview::PaintModel(const std::shared_ptr<Material>& material) {
  if (!currentMountObject) return;
  for (MeshRenderer* renderer : currentMountObject->GetComponentsInChildren<MeshRenderer>())
    renderer->SetSharedMaterial(material);
}

Routine Garage3DPreview::Punch() {
  const auto* renderer =
      currentMountObject ? currentMountObject->GetComponentInChildren<MeshRenderer>() : nullptr;
  if (!renderer) co_return;
  const Ref<SceneObject> model = renderer->Object();
  const Vector3 scale = model->LocalScale();
  for (float progress = 0; model && progress < 1; progress += Time::RealDelta() / kPunchSeconds) {
    model->SetLocalScale(scale * punchAnimationCurve.Evaluate(progress));
    co_await NextFrame();
  }
  // The last sample falls short of progress 1, so the scale is put back exactly.
  if (model) model->SetLocalScale(scale);
}

Routine Garage3DPreview::Wipe(Vector3 start) {
  for (float progress = 0; progress < 1; progress += Time::RealDelta() / wipeTime) {
    currentMountObject->SetLocalPosition(Lerp(start, offset, progress));
    co_await NextFrame();
  }
  currentMountObject->SetLocalPosition(offset);
}

}  // namespace tg
