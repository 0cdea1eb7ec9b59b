// A panel that follows the finger sideways, drags a 3D object along, and reports long swipes.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class UI_SwipeHandler : public Component {
 public:
  // Named for where the view goes: a finger that moves right raises OnSwipeLeft.
  ActionList OnSwipeLeft;
  ActionList OnSwipeRight;

  void DisableSwiping();
  void EnableSwiping();
  bool CanSwipe() const { return canSwipe; }
  void StartSwiping();
  void SetSceneObjectToFollowSwipe(SceneObject* object);

  void Describe(Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisabled() override { isSwiping = false; }

 private:
  void FollowFinger();
  void StopSwiping();
  void SnapBack();

  float snapBackSpeed = 5;
  float sceneObjectMovementMultiplier = 6;  // World units for a swipe across the whole screen.
  Ref<SceneObject> sceneObjectToFollowSwipe;
  bool canSwipe = true;

  bool isSwiping = false;
  Vector2 startPosition{0};  // Anchored, so that it holds on any kind of canvas.
  Vector3 sceneObjectStartPosition{0};
  Vector2 swipeStartPosition{0};
  Vector2 lastTouchPosition{0};
};

}  // namespace tg
