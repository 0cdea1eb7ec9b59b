/*
 * Shows a fruit's model before a page and lets it answer taps. The handler spawns the model, puts
 * it on the UI layer and gives it a FruitPreviewCharacter. That component follows the page's
 * location in each late frame and passes a tap on to the model's PreviewAnimation.
 * FruitPreviewTester feeds the same handler from a list.
 */
#include "game/ui/widgets/fruit_preview.h"

#include "engine/base/device.h"
#include "engine/effects/animator.h"
#include "engine/effects/particle_system.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "game/core/input_handler.h"
#include "game/profile/fruit/fruit_definition.h"

namespace tg {
namespace {

constexpr float kPlaneDistance = 30;
constexpr float kSpawnOffset = 5;

// Matched by exact name, so a material with a shader that is not listed here keeps it.
constexpr std::pair<std::string_view, std::string_view> kShadersWithoutSquish[] = {
    {"Custom/Toon Lit Outline", "Custom/Toon Lit Outline No Squish"},
    {"Custom/Fruit Face", "Custom/Fruit Face No Squish"}};

// The copies belong to the renderer, so the run's fruit keeps its own shaders.
void RemoveSquish(MeshRenderer& renderer) {
  for (Material* material : renderer.Materials()) {
    for (const auto& [with, without] : kShadersWithoutSquish) {
      if (material->GetShader()->Name() == with) material->SetShader(Assets::Find<Shader>(without));
    }
  }
}

// Walks the whole tree, so that nested parts of the model end up on the same layer as its root.
void SetLayerOfAll(SceneObject& object, Layer layer) {
  object.SetLayer(layer);
  for (SceneObject* child : object.Children()) SetLayerOfAll(*child, layer);
}

}  // namespace

void PreviewAnimation::Describe(Fields& fields) {
  FIELD(loopClipName);
  FIELD(loopClipLayer);
  FIELD(interactClipName);
  FIELD(interactClipLayer);
}

void PreviewAnimation::Play(const std::string& clip, int layer) {
  // Without an animator on the same object, nothing is played.
  if (Animator* animator = GetComponent<Animator>()) animator->Play(clip, layer);
}

void FruitPreviewCharacter::OnCreated() {
  // Inactive children are included here and below, so a part that is switched on later also runs
  // on real time and has no squish.
  for (auto* animator : Object()->GetComponentsInChildren<Animator>(Inactive::Include)) {
    animator->SetRealTime(true);
  }
  for (auto* renderer : Object()->GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
    RemoveSquish(*renderer);
  }
}

void FruitPreviewCharacter::OnStart() {
  for (auto* particles : Object()->GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
    particles->SetRealTime(true);
  }
}

void FruitPreviewCharacter::SetPreviewLocation(SceneObject* location) {
  previewLocation = location;
}

void FruitPreviewCharacter::SetPreviewCamera(const Camera* camera) { previewCamera = camera; }

void FruitPreviewCharacter::Interact() {
  if (auto* animation = Object()->GetComponentInChildren<PreviewAnimation>()) {
    animation->TriggerInteract();
  }
}

void FruitPreviewCharacter::OnLateFrame() {
  if (previewLocation) {
    // Going against forward brings the model nearer to the camera. Repeating it in each late frame
    // keeps the model with a page that is still moving.
    Object()->SetPosition(previewLocation->Position() - kForward * DISTANCE_FROM_PREVIEW_LOCATION);
    // The model hides with its location and skips the tap test. Nothing in this class shows it
    // again; that takes UnhidePreview or a new spawn.
    if (!previewLocation->IsActive()) return Object()->SetActive(false);
  }
  if (IsTapped()) Interact();
}

// Measured at the tap, since the page may still have been easing in when the model appeared.
bool FruitPreviewCharacter::IsTapped() const {
  if (!previewCamera || !InputHandler::IsLastTouch()) return false;
  const Vector2 normalizedScreenPosition =
      previewCamera->WorldToViewportPoint(Object()->Position() + kUp * WORLD_INTERACT_OFFSET);
  const Vector2 touch = InputHandler::GetTouchPosition() / Screen::Size();
  // Both points are fractions of the screen, so the reach differs by axis: on a screen of 1000 by
  // 2000 pixels, 0.15 is 150 pixels sideways but 300 up or down.
  return glm::distance(touch, normalizedScreenPosition) <= INTERACT_RANGE;
}

void UI_3DFruitPreviewHandler::Describe(Fields& fields) { REQUIRED_FIELD(fruitLocation); }

void UI_3DFruitPreviewHandler::SpawnCharacterPreview(const Template* previewCharacter,
                                                     const Camera* previewCamera) {
  RemovePreview();
  // The canvas camera only stands in for a missing one. With neither, the camera stays null and
  // IsTapped ignores every touch.
  if (Canvas* canvas = Canvas::Above(fruitLocation)) {
    canvas->SetPlaneDistance(kPlaneDistance);
    if (!previewCamera) previewCamera = canvas->GetCamera();
  }
  spawnedCharacter =
      Instantiate(previewCharacter ? previewCharacter : Assets::Find<Template>("Preview Cube"));
  const float offset = previewCharacter ? kSpawnOffset : 0;
  // This is only the starting place. From its first late frame the character holds itself
  // DISTANCE_FROM_PREVIEW_LOCATION in front of the location, the cube included.
  spawnedCharacter->SetPosition(fruitLocation->Position() - kForward * offset);
  SetLayerOfAll(*spawnedCharacter, Layer::UI);
  // A template may already carry the component, and a second one would answer the same tap again.
  auto* character = spawnedCharacter->GetOrAddComponent<FruitPreviewCharacter>();
  character->SetPreviewLocation(fruitLocation);
  character->SetPreviewCamera(previewCamera);
}

void UI_3DFruitPreviewHandler::RemovePreview() {
  // The reference is cleared as it is read, so a repeated call, such as the one from OnRemoved,
  // finds nothing to destroy.
  if (SceneObject* shown = std::exchange(spawnedCharacter, nullptr)) shown->Destroy();
}

void UI_3DFruitPreviewHandler::HidePreview() {
  if (spawnedCharacter) spawnedCharacter->SetActive(false);
}

void UI_3DFruitPreviewHandler::UnhidePreview() {
  if (spawnedCharacter) spawnedCharacter->SetActive(true);
}

void FruitPreviewTester::Describe(Fields& fields) {
  REQUIRED_FIELD(testDefinitions);
  FIELD(previewCamera);
  FIELD(currentFruitIndex);
}

void FruitPreviewTester::OnFrame() {
  if (Input::WasPressed(Key::Left)) Step(-1);
  if (Input::WasPressed(Key::Right)) Step(1);
}

void FruitPreviewTester::Step(int direction) {
  auto* handler = GetComponent<UI_3DFruitPreviewHandler>();
  const int count = static_cast<int>(testDefinitions.size());
  if (!handler || count == 0) return;
  // The remainder keeps the sign of a negative index, hence the added count: from 0 in a list of
  // 3, a step of -1 gives (-1 + 3) % 3 = 2. Step(0) also brings an authored index into range.
  currentFruitIndex = ((currentFruitIndex + direction) % count + count) % count;
  handler->SpawnCharacterPreview(
      testDefinitions[currentFruitIndex]->GetFruitPreviewCharacterTemplate(), previewCamera);
}

REGISTER_COMPONENT(PreviewAnimation);
REGISTER_COMPONENT(FruitPreviewCharacter);
REGISTER_COMPONENT(UI_3DFruitPreviewHandler);
REGISTER_COMPONENT(FruitPreviewTester);

}  // namespace tg
