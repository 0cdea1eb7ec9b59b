// A full-screen menu and its pages. UIHandler keeps the open menus on a stack.
#pragma once

#include "engine/scene/component.h"

namespace tg {

// A page is open exactly while its root is active.
class MenuStage : public Component {
 public:
  virtual void OpenMenuStage() { Root()->SetActive(true); }
  virtual void CloseMenuStage() { Root()->SetActive(false); }
  // True if the page has dealt with a back press itself.
  virtual bool OverrideGoBack() { return false; }
  bool IsOpen() const { return Root()->IsActiveSelf(); }

  void Describe(Fields& fields) override;

 protected:
  SceneObject* Root() const { return rootOverride ? rootOverride.Get() : Object(); }

 private:
  Ref<SceneObject> rootOverride;
};

class MenuStageInventory : public MenuStage {};

// Author its own object active and its pages inactive. Overrides call the base operation.
class Menu : public Component {
 public:
  using MenuOpenStateChange = Event<bool>;
  // Raised with true on opening; closing raises nothing.
  MenuOpenStateChange OnMenuOpenStateChange;

  virtual void OpenMenu();
  // Does nothing unless this menu is the top of the stack.
  virtual void CloseMenu();
  virtual void GoBack();
  bool IsOpen() const;
  void CloseOnRemoval();

  void Describe(Fields& fields) override;
  void OnCreated() override;
  void OnRemoved() override { CloseOnRemoval(); }

 protected:
  Ref<MenuStage> firstStage;
  // In hierarchy order. The first is the base page, to which GoBack returns.
  std::vector<Ref<MenuStage>> stages;

 private:
  bool LeaveStack();
};

}  // namespace tg
