// The main menu's 3D mountain: its camera, its turning, and the 3D buttons that stand on it.
#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/singleton.h"

namespace tg {

class Camera;
class Canvas;
class SoundEffect;

// Keeps exactly one of the menu cameras on.
class MainMenuCameraHandler : public Component, public Singleton<MainMenuCameraHandler> {
 public:
  // A null camera does nothing.
  static void ActivateCamera(Camera* camera);

 private:
  std::vector<Ref<Camera>> cameras;
};

class MountainCamera : public Component, public Singleton<MountainCamera> {
 public:
  // Null, with an error, if there is none.
  static Camera* GetCamera();

  void OnCreated() override;

 private:
  Ref<Camera> cam;
};

class MountainVisuals : public Component, public Singleton<MountainVisuals> {
 public:
  static void SetMountainVisualsActive(bool value);

  void Describe(Fields& fields) override;
  void OnCreated() override { instance = this; }

 private:
  Ref<SceneObject> mountainRoot;
};

class SetEventCameraToMountainCamera : public Component {
 public:
  void OnStart() override;

 private:
  Ref<Canvas> canvas;
};

class MountainRotator : public Component {
 public:
  void MoveWithInput();
  // Lets it coast on and brake softly.
  void FinishedInput();
  void StopRotation();

  void Describe(Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void Brake();

  float sensitivity = 300;
  float softBrakeLerp = 5;      // Per second.
  float idleSpinSpeed = 0.05f;  // Degrees per frame.
  float timerLimit = 5;         // Idle seconds before it spins by itself.
  float yRotator = 0;           // Degrees this frame.
  float previousYRotator = 0;
  bool doSoftBrake = false;
  float timer = 0;
};

// A 3D button. It needs a collider on its object.
class InspectorEventCaller : public Component {
 public:
  using MountainRaycasterEvent = Event<RaycastHit>;
  MountainRaycasterEvent OnClick;

  void InvokeOnClick(const RaycastHit& hit);
  void Describe(Fields& fields) override;

 private:
  ActionList onClick;
  const SoundEffect* soundEffectToPlay = nullptr;
};

// Tells taps on 3D buttons from drags that turn the mountain.
class MountainRaycaster : public Component {
 public:
  // While the main menu is the only open menu and time runs.
  bool IsListening() const;
  // The button that a finger would touch there, in screen pixels; null for none.
  InspectorEventCaller* ButtonAt(Vector2 screenPosition);
  void SetTouchedObject(InspectorEventCaller* button, Vector2 touchPosition);
  void ClearTouchedObject() { SetTouchedObject(nullptr, Vector2(0)); }
  static Vector2 NormalizeScreenTouch(Vector2 screenPosition);

  void Describe(Fields& fields) override;
  void OnFrame() override;
  void OnDisabled() override { isHeld = false; }

 private:
  std::optional<RaycastHit> Cast(Vector2 screenPosition);
  void Press(Vector2 position);
  void Drag(Vector2 position);
  void Release(Vector2 position);

  Ref<Camera> cam;
  float rayDistance = 25;
  Ref<MountainRotator> mountainRotator;
  Ref<InspectorEventCaller> touchedButton;
  Vector2 touchWhenTouchedButton;
  bool isHeld = false;
};

}  // namespace tg
