#include "game/ui/loading_screen.h"

#include "game/core/scene_handler.h"

namespace tg {
namespace {

constexpr float kSecondsToLeave = 2;

}  // namespace

REGISTER_COMPONENT(LoadingScreenFruitIconSetter);
REGISTER_COMPONENT(LoadingScreen);

void LoadingScreenFruitIconSetter::Describe(Fields& fields) {
  // PENDING: lead FIELD(targetImage);
  FIELD(fallBackImage);
}

void LoadingScreenFruitIconSetter::SetIcon() {
  // PENDING: lead
}

void LoadingScreen::Describe(Fields& fields) { REQUIRED_FIELD(root); }

void LoadingScreen::Init() {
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
  // PENDING: lead root->GetComponent<Animator>()->SetBool("Loaded", true);
  co_await RealSeconds(kSecondsToLeave);
  // PENDING: lead root->GetComponent<Animator>()->SetBool("Loaded", false);
  root->SetActive(false);
  loadingScreenReady = true;
}

}  // namespace tg
