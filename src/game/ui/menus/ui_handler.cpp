/*
 * Finds, creates, opens and stacks the game's menus. A Kind is the index into both kMenus, which
 * tells how to find or build a menu and what its opening does to the main menu, and cachedMenus,
 * which remembers the one found. Open gets the menu and OpenAndPush stacks it, while the menu's
 * own CloseMenu takes it off again. The tree store and tree upgrade menus need their data first,
 * so their openers call Setup before Open.
 */
#include "game/ui/menus/ui_handler.h"

#include "engine/base/lasting.h"
#include "engine/scene/scenes.h"
#include "game/core/asset_loader.h"
#include "game/orchard/store/tree_store_menu.h"
#include "game/orchard/upgrades/tree_upgrade_menu.h"

namespace tg {
namespace {

// What an opener does about the main menu: leave it, close it, or close it only if it is known.
enum MainMenuRule { kKept, kFetched, kCached };

// className is compared with the menu's run-time type, templateName is what the asset loader is
// asked for, and failure is logged when neither way gives a menu.
struct MenuEntry {
  std::string_view className;
  const char* templateName;
  const char* failure;
  MainMenuRule mainMenu;
};

// In the order of UIHandler::Kind.
constexpr MenuEntry kMenus[] = {
    {"MainMenu", "Canvas - Main Menu", "Failed to create Main Menu!", kKept},
    {"OrchardMenu", "Canvas - Orchard Menu", "Failed to create an OrchardMenu!", kFetched},
    {"CannonMenu", "Canvas - Cannon Menu", "Failed to create a CannonMenu!", kCached},
    {"ZirazavodMenu", "Canvas - Zirazavod", "Failed to create a Zirazavod Menu!", kFetched},
    {"GarageMenu", "Canvas - Garage", "Failed to create a Garage Menu!", kFetched},
    {"SettingsMenu", "Canvas - Settings Menu", "Failed to create a SettingsMenu!", kKept},
    {"TreeStoreMenu", "Canvas - Tree Store Menu", "Failed to create a TreeStoreMenu!", kKept},
    {"DogHouseMenu", "Canvas - Dog House Menu", "Failed to create a DogHouseMenu!", kFetched},
    {"UI_ChallengeUpdateMenu", "Canvas - Challenge Update",
     "Failed to create a ChallengeUpdateMenu!", kKept},
    {"PremiumStoreMenu", "Canvas - Premium Store", "Failed to create a PremiumStoreMenu!", kKept},
    {"LeaderboardMenu", "Canvas - Leaderboard", "Failed to create a LeaderboardMenu!", kKept},
    {"TreeUpgradeMenu", "Canvas - Tree Upgrade Menu", "Failed to create a Tree Upgrade Menu!",
     kKept},
    {"ZuzoRozovuMountainMenu", "Canvas - Zuzo Rozovu Mountain Menu",
     "Failed to create a ZuzoRozovuMountainMenu!", kCached},
};

Lasting<std::vector<Ref<Menu>>> openMenus;
Lasting<std::array<Ref<Menu>, std::size(kMenus)>> cachedMenus;

Menu* FindMenu(const SceneObject* within, std::string_view className) {
  for (Menu* menu : within->GetComponentsInChildren<Menu>()) {
    // typeid of the dereferenced pointer gives the actual class, so a class derived from the named
    // one does not match.
    if (TypeName(typeid(*menu)) == className) return menu;
  }
  return nullptr;
}

}  // namespace

void UIHandler::OnCreated() {
  if (!ClaimInstance()) Object()->Destroy();
}

const std::vector<Ref<Menu>>& UIHandler::OpenMenus() {
  // Destroyed menus are dropped on every read. The count, the top and the pop all come through
  // here first, so they can use back() and pop_back() without meeting a dead entry.
  std::erase_if(*openMenus, [](const Menu* menu) { return !menu; });
  return *openMenus;
}

int UIHandler::NumberOfOpenMenus() { return static_cast<int>(OpenMenus().size()); }

Menu* UIHandler::CurrentlyOpenMenu() { return IsAMenuOpen() ? openMenus->back().Get() : nullptr; }

void UIHandler::PopCurrentlyOpenMenu() {
  if (!IsAMenuOpen()) return LogWarning("UIHandler: There are no currently open menus!");
  openMenus->pop_back();
}

void UIHandler::BackArrowClicked() {
  if (!IsAMenuOpen()) return;
  OnBackPressed.Raise();
  // The top is looked up after the event, because a listener may have closed or opened a menu.
  if (Menu* top = CurrentlyOpenMenu(); top && top->IsOpen()) top->GoBack();
}

void UIHandler::OpenAndPush(Menu* menu) {
  if (!menu) return;
  const bool wasOpen = menu->IsOpen();
  menu->OpenMenu();
  // OpenMenu refuses a menu that is already open or has no firstStage. Pushing only on a real
  // change from closed to open keeps such a menu from being stacked twice or stacked while closed.
  if (!wasOpen && menu->IsOpen()) openMenus->push_back(menu);
}

Ref<Menu>& UIHandler::Cached(Kind kind) { return cachedMenus->at(static_cast<size_t>(kind)); }

Menu* UIHandler::Get(Kind kind) {
  const MenuEntry& entry = kMenus[static_cast<size_t>(kind)];
  Ref<Menu>& menu = Cached(kind);
  // A reference to a destroyed menu reads as null, so the scene is searched again before a new
  // menu is created.
  if (!menu) menu = FindMenu(Scenes::Root(), entry.className);
  if (menu) return menu;
  if (const Template* source = AssetLoader::GetUIMenuTemplate(entry.templateName)) {
    menu = FindMenu(Instantiate(source), entry.className);
  }
  if (!menu) Log(LogLevel::Error, entry.failure);
  return menu;
}

void UIHandler::Open(Kind kind) {
  const MainMenuRule rule = kMenus[static_cast<size_t>(kind)].mainMenu;
  // kFetched finds or creates the main menu, so even one not met before can be closed. kCached
  // skips this and closes it only if it is already known.
  if (rule == kFetched) Get(Kind::Main);
  // This has to come before the push, since Menu::CloseMenu does nothing for a menu that is no
  // longer on top.
  if (rule != kKept && IsOpen(Kind::Main)) Cached(Kind::Main)->CloseMenu();
  OpenAndPush(Get(kind));
}

void UIHandler::OpenMenu_TreeStoreMenu(int treeSlotIndex, bool replacing) {
  if (!Get(Kind::TreeStore)) return;
  GetTreeStoreMenu()->Setup(treeSlotIndex, replacing);
  Open(Kind::TreeStore);
}

void UIHandler::OpenMenu_TreeUpgradeMenu(std::shared_ptr<FruitTree> fruitTree) {
  if (!Get(Kind::TreeUpgrade)) return;
  GetTreeUpgradeMenu()->Setup(std::move(fruitTree));
  Open(Kind::TreeUpgrade);
}

void UIHandler::CloseMenu_SettingsMenu() {
  // Reads the cache instead of calling Get, so that closing never creates a settings menu.
  if (Menu* settings = Cached(Kind::Settings)) settings->CloseMenu();
}

REGISTER_COMPONENT(UIHandler);

}  // namespace tg
