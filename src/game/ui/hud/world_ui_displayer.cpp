/*
 * Keeps one screen-space wheel that lives on repeated calls. Each call to DisplayFillWheel sets
 * the fill and stamps the time; the frame update compares that stamp with the clock to grow and
 * follow, or to stay put and shrink.
 */
#include "game/ui/hud/world_ui_displayer.h"

#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/core/timescale_manager.h"
#include "game/run/player_character.h"
#include "game/ui/effects/standard_canvases.h"

namespace tg {
namespace {

constexpr float kStaleAfter = 0.1f;  // Seconds.
constexpr float kFollowRate = 3;     // Per second.
constexpr float kSmallestShown = 0.1f;

}  // namespace

REGISTER_COMPONENT(FillBarDisplay);
REGISTER_COMPONENT(WorldUIDisplayer);

void FillBarDisplay::Describe(Fields& fields) { REQUIRED_FIELD(fillImage); }

void FillBarDisplay::UpdateInfo(float newFillPercentage) {
  fillPercentage = newFillPercentage;
  fillImage->SetFillAmount(fillPercentage);
}

void WorldUIDisplayer::DisplayFillWheel(float wheelFillPercentage) {
  if (!instance) StandardCanvasLoader::CreateWorldUIDisplayer();
  // Creation may leave no instance, in which case the request is dropped.
  if (!instance) return;
  instance->fillWheel->UpdateInfo(wheelFillPercentage);
  instance->timeOfLastWheelUpdate = Time::Now();
}

void WorldUIDisplayer::Describe(Fields& fields) {
  REQUIRED_FIELD(fillWheel);
  FIELD(displayWorldOffset);
  FIELD(sizeLerpTime);
}

void WorldUIDisplayer::OnCreated() {
  if (!ClaimInstance()) return Object()->Destroy();
  // Kept because OnFrame overwrites the scale with a multiple of this size.
  startingSize = fillWheel->Object()->LocalScale();
  mainCamera = Camera::Main();
}

void WorldUIDisplayer::OnFrame() {
  const bool isFresh = Time::Now() - timeOfLastWheelUpdate < kStaleAfter;
  if (isFresh) FollowFruit(kFollowRate * Time::Delta());
  // Moves at a steady rate: a sizeLerpTime of 0.5 takes the wheel from nothing to full size in
  // half a second.
  currentSizePercentage =
      MoveTowards(currentSizePercentage, isFresh ? 1.f : 0.f, Time::Delta() / sizeLerpTime);
  SceneObject* wheel = fillWheel->Object();
  wheel->SetActive(currentSizePercentage >= kSmallestShown && !TimescaleManager::IsPaused());
  wheel->SetLocalScale(startingSize * currentSizePercentage);
}

void WorldUIDisplayer::FollowFruit(float share) {
  if (!mainCamera || !PlayerCharacter::IsThereAPlayer()) return;
  const Vector2 goal =
      mainCamera->WorldToScreenPoint(PlayerCharacter::GetPlayerPosition() + displayWorldOffset);
  SceneObject* wheel = fillWheel->Object();
  // The share is a part of the remaining gap, 3/60 or 5% per frame at 60 frames a second, so the
  // wheel trails the fruit smoothly.
  wheel->SetPosition(Lerp(wheel->Position(), Vector3(goal, 0), share));
}

}  // namespace tg
