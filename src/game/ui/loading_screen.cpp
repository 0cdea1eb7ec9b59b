/*
 * Covers the screen when a scene load begins and uncovers it after the load completes. Two static
 * flags report the state: showing ends as soon as the load completes, while ready returns only
 * once the leaving animation has had its time.
 */
#include "game/ui/loading_screen.h"

#include "engine/effects/animator.h"
#include "engine/ui/image.h"
#include "game/core/scene_handler.h"
#include "game/profile/fruit/fruit.h"
#include "game/profile/fruit/fruit_definition.h"
#include "game/run/player_character.h"

namespace tg {
namespace {

constexpr float kSecondsToLeave = 2;

}  // namespace

REGISTER_COMPONENT(LoadingScreenFruitIconSetter);
REGISTER_COMPONENT(LoadingScreen);

void LoadingScreenFruitIconSetter::Describe(Fields& fields) {
  FIELD(targetImage);
  FIELD(fallBackImage);
  OPERATION(SetIcon);
}

void LoadingScreenFruitIconSetter::SetIcon() {
  if (!targetImage || !fallBackImage)
    return LogWarning("Icon Setter Called Without Image Targets!");
  const Fruit* fruit = PlayerCharacter::GetEquippedFruit();
  const Sprite* sprite = fruit ? fruit->GetDefinition()->GetSprite() : nullptr;
  // Exactly one of the two pictures is left on: the fruit's sprite, or the fallback when there is
  // no fruit or no sprite.
  targetImage->SetSprite(sprite);
  targetImage->SetEnabled(sprite != nullptr);
  fallBackImage->SetActive(sprite == nullptr);
}

void LoadingScreen::Describe(Fields& fields) { REQUIRED_FIELD(root); }

void LoadingScreen::Init() {
  // Init is public and also runs from OnCreated; the guard keeps a second call from adding the
  // listeners twice.
  if (std::exchange(init, true)) return;
  iconSetter = Object()->GetComponentInChildren<LoadingScreenFruitIconSetter>(Inactive::Include);
  SceneHandler::OnSceneLoadBegin_AddListener(this, &LoadingScreen::Show);
  SceneHandler::OnSceneLoadComplete_AddListener(this, &LoadingScreen::Hide);
  loadingScreenReady = true;
}

void LoadingScreen::Show() {
  if (iconSetter) iconSetter->SetIcon();
  root->SetActive(true);
  loadingScreenShowing = true;
  loadingScreenReady = false;
}

void LoadingScreen::Hide() {
  loadingScreenShowing = false;
  StartRoutine(Leave());
}

Routine LoadingScreen::Leave() {
  root->GetComponent<Animator>()->SetBool("Loaded", true);
  co_await RealSeconds(kSecondsToLeave);
  // Reset while the root is still active, so that the next load does not begin with the cover
  // already told to leave.
  root->GetComponent<Animator>()->SetBool("Loaded", false);
  root->SetActive(false);
  loadingScreenReady = true;
}

}  // namespace tg
