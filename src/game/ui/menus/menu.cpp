/*
 * Opens, closes and steps back through a menu by switching its pages' root objects. The menu keeps
 * no flag of its own and counts as open while the object of one of its pages is active. UIHandler
 * pushes a menu after OpenMenu has worked; closing takes it off that stack first and then closes
 * its pages.
 */
#include "game/ui/menus/menu.h"

#include "game/ui/menus/ui_handler.h"

namespace tg {

void MenuStage::Describe(Fields& fields) {
  FIELD(rootOverride);
  OPERATION(OpenMenuStage);
  OPERATION(CloseMenuStage);
}

void Menu::Describe(Fields& fields) {
  FIELD(firstStage);
  OPERATION(CloseMenu);
  OPERATION(GoBack);
}

void Menu::OnCreated() {
  // Pages start inactive, so a search without Inactive::Include would miss them.
  const auto found = Object()->GetComponentsInChildren<MenuStage>(Inactive::Include);
  stages.assign(found.begin(), found.end());
}

bool Menu::IsOpen() const {
  return std::ranges::any_of(
      stages, [](const MenuStage* stage) { return stage && stage->Object()->IsActive(); });
}

void Menu::OpenMenu() {
  if (IsOpen()) return LogWarning("{} is already open!", Name());
  if (!firstStage) return LogError("There is no firstStage assigned to this Menu!");
  firstStage->OpenMenuStage();
  OnMenuOpenStateChange.Raise(true);
}

void Menu::CloseMenu() {
  if (!LeaveStack()) return;
  for (MenuStage* stage : stages) {
    if (stage) stage->CloseMenuStage();
  }
}

void Menu::GoBack() {
  if (stages.empty()) return LogError("Do not have any MenuStages, cannot GoBack()!");
  // Searched from the back, so a later page answers before the base page when both are open.
  const auto top = std::find_if(stages.rbegin(), stages.rend(),
                                [](const MenuStage* stage) { return stage && stage->IsOpen(); });
  if (top == stages.rend()) return;
  MenuStage* page = *top;
  if (page->OverrideGoBack()) return;
  if (page == stages.front()) return CloseMenu();
  // The base page opens before the other closes, so the menu is not left without an open page in
  // between.
  if (stages.front()) stages.front()->OpenMenuStage();
  page->CloseMenuStage();
}

void Menu::CloseOnRemoval() { LeaveStack(); }

bool Menu::LeaveStack() {
  if (UIHandler::CurrentlyOpenMenu() != this) return false;
  UIHandler::PopCurrentlyOpenMenu();
  return true;
}

REGISTER_COMPONENT(MenuStage);
REGISTER_COMPONENT(MenuStageInventory);
REGISTER_COMPONENT(Menu);

}  // namespace tg
