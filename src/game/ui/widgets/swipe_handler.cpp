#include "game/ui/widgets/swipe_handler.h"

#include "engine/base/device.h"
#include "engine/ui/canvas.h"
#include "game/core/input_handler.h"
#include "game/ui/widgets/easing.h"

namespace tg {

void UI_SwipeHandler::Describe(Fields& fields) {
  FIELD(OnSwipeLeft);
  FIELD(OnSwipeRight);
  FIELD(snapBackSpeed);
  FIELD(sceneObjectMovementMultiplier);
  FIELD(sceneObjectToFollowSwipe);
  FIELD(canSwipe);
}

void UI_SwipeHandler::OnStart() {
  startPosition = RectTransform::Of(Object())->AnchoredPosition();
  SetSceneObjectToFollowSwipe(sceneObjectToFollowSwipe);
}

void UI_SwipeHandler::SetSceneObjectToFollowSwipe(SceneObject* object) {
  sceneObjectToFollowSwipe = object;
  if (object) sceneObjectStartPosition = object->Position();
}

void UI_SwipeHandler::DisableSwiping() { isSwiping = canSwipe = false; }

void UI_SwipeHandler::EnableSwiping() {
  canSwipe = true;
  isSwiping = false;
  lastTouchPosition = InputHandler::GetTouchPosition();
}

void UI_SwipeHandler::StartSwiping() {
  isSwiping = true;
  swipeStartPosition = lastTouchPosition = InputHandler::GetTouchPosition();
}

void UI_SwipeHandler::OnFrame() {
  if (!canSwipe) return;
  if (isSwiping) return InputHandler::IsTouching() ? FollowFinger() : StopSwiping();
  SnapBack();
  if (InputHandler::IsTouching()) StartSwiping();
}

void UI_SwipeHandler::FollowFinger() {
  lastTouchPosition = InputHandler::GetTouchPosition();
  const float travel = lastTouchPosition.x - swipeStartPosition.x;
  RectTransform::Of(Object())->SetAnchoredPosition(startPosition +
                                                   Vector2(travel / Canvas::ScaleFactor(), 0));
  if (!sceneObjectToFollowSwipe) return;
  const float distance = sceneObjectMovementMultiplier * travel / Screen::Width();
  sceneObjectToFollowSwipe->SetPosition(sceneObjectStartPosition + kRight * distance);
}

void UI_SwipeHandler::StopSwiping() {
  constexpr float kShortestSwipe = 0.3f;  // Of the screen's width.
  isSwiping = false;
  const float travel = (lastTouchPosition.x - swipeStartPosition.x) / Screen::Width();
  if (std::abs(travel) > kShortestSwipe) (travel > 0 ? OnSwipeLeft : OnSwipeRight).Invoke();
}

void UI_SwipeHandler::SnapBack() {
  RectTransform& rect = *RectTransform::Of(Object());
  rect.SetAnchoredPosition(EaseToward(rect.AnchoredPosition(), startPosition, snapBackSpeed));
  if (SceneObject* follower = sceneObjectToFollowSwipe) {
    follower->SetPosition(
        EaseToward(follower->Position(), sceneObjectStartPosition, snapBackSpeed));
  }
}

REGISTER_COMPONENT(UI_SwipeHandler);

}  // namespace tg
