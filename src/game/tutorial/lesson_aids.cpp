// Small parts of the lesson panels, which keep a lesson in step with the game behind it.
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "game/core/android_back_button_handler.h"
#include "game/orchard/picking/tree_layout_item_3d_fruit.h"
#include "game/run/player_character.h"
#include "game/ui/menus/ui_handler.h"

namespace tg {

// Puts the panels away, and so holds their stages, during the pause menu and while the fruit is
// dead.
class LessonInterrupter : public Component {
 public:
  void Describe(Fields& fields) override { REQUIRED_FIELD(panels); }
  void OnLateFrame() override {
    const bool isDead = PlayerCharacter::GetCharacter() && PlayerCharacter::IsPlayerDead();
    panels->SetActive(!isDead && !UIHandler::IsMenuOpen_SettingsMenu());
  }

 private:
  Ref<SceneObject> panels;
};

// Takes the back key, which would close the menu that the lesson is about.
class BackKeyCatcher : public Component {
 public:
  void Describe(Fields& fields) override { FIELD(onPressed); }
  void OnEnabled() override { AndroidBackButtonHandler::AddListener(this, &BackKeyCatcher::Catch); }
  void OnDisabled() override {
    AndroidBackButtonHandler::RemoveListener(this, &BackKeyCatcher::Catch);
  }

 private:
  void Catch() { onPressed.Invoke(); }

  ActionList onPressed;
};

// Keeps its object, on an overlay, over the orchard's first fruit.
class FruitBubbleFollower : public Component {
 public:
  void OnStart() override { bubble = FindInScene<TreeLayoutItem3DFruit>(); }
  void OnLateFrame() override {
    if (!bubble || bubble->GetIsInDrag()) return;
    Object()->SetPosition(Vector3(Canvas::ScreenPointOf(bubble->Object()), 0));
  }

 private:
  Ref<TreeLayoutItem3DFruit> bubble;
};

REGISTER_COMPONENT(LessonInterrupter);
REGISTER_COMPONENT(BackKeyCatcher);
REGISTER_COMPONENT(FruitBubbleFollower);

}  // namespace tg
