// A fruit's 3D model that bounces in front of a page and reacts to a tap, on real time. The page's
// canvas must be in front of a camera that looks along +z.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class Camera;
class FruitDefinition;

class PreviewAnimation : public Component {
 public:
  void TriggerInteract() { Play(interactClipName, interactClipLayer); }

  void Describe(Fields& fields) override;
  void OnEnabled() override { Play(loopClipName, loopClipLayer); }

 private:
  void Play(const std::string& clip, int layer);

  std::string loopClipName = "A_General_Bounce";
  int loopClipLayer = 0;
  std::string interactClipName = "A_Interact_PunchScale";
  int interactClipLayer = 2;
};

// On the root of a preview model.
class FruitPreviewCharacter : public Component {
 public:
  static constexpr float INTERACT_RANGE = 0.15f;  // Of the screen.
  static constexpr float WORLD_INTERACT_OFFSET = 1;
  static constexpr float DISTANCE_FROM_PREVIEW_LOCATION = 3;

  void SetPreviewLocation(SceneObject* location);
  void SetPreviewCamera(const Camera* camera);
  void Interact();

  void OnCreated() override;
  void OnStart() override;
  void OnLateFrame() override;

 private:
  bool IsTapped() const;

  Ref<SceneObject> previewLocation;
  Ref<const Camera> previewCamera;
};

class UI_3DFruitPreviewHandler : public Component {
 public:
  // Replaces the shown preview. Without a camera, that of the page's canvas is used.
  void SpawnCharacterPreview(const Template* previewCharacter,
                             const Camera* previewCamera = nullptr);
  void RemovePreview();
  void HidePreview();
  void UnhidePreview();

  void Describe(Fields& fields) override;
  void OnRemoved() override { RemovePreview(); }

 private:
  Ref<SceneObject> fruitLocation;
  Ref<SceneObject> spawnedCharacter;
};

// An authoring aid beside a preview handler: the arrow keys step through a list of fruit.
class FruitPreviewTester : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override { Step(0); }
  void OnFrame() override;

 private:
  void Step(int direction);

  std::vector<const FruitDefinition*> testDefinitions;
  Ref<Camera> previewCamera;
  int currentFruitIndex = 0;
};

}  // namespace tg
