// The process-wide stack of open menus, and the one way to find, create and open each menu.
#pragma once

#include "engine/scene/singleton.h"
#include "game/ui/menus/menu.h"

namespace tg {

class CannonMenu;
class DogHouseMenu;
class FruitTree;
class GarageMenu;
class LeaderboardMenu;
class MainMenu;
class OrchardMenu;
class PremiumStoreMenu;
class SettingsMenu;
class TreeStoreMenu;
class TreeUpgradeMenu;
class UI_ChallengeUpdateMenu;
class ZirazavodMenu;
class ZuzoRozovuMountainMenu;

class UIHandler : public Component, public Singleton<UIHandler> {
 public:
  using BackButtonPressedAction = Event<>;
  static inline BackButtonPressedAction OnBackPressed;

  static void BackArrowClicked();
  // Null when no menu is open.
  static Menu* CurrentlyOpenMenu();
  static bool IsAMenuOpen() { return NumberOfOpenMenus() > 0; }
  static int NumberOfOpenMenus();
  static void PopCurrentlyOpenMenu();
  // Bottom to top. Destroyed menus have left it.
  static const std::vector<Ref<Menu>>& OpenMenus();
  // Pushes the menu if this really opens it. Nothing for null.
  static void OpenAndPush(Menu* menu);

  // Each finds its menu in the scene or creates it; null, with an error, if neither works.
  // They are templates only so that this header needs no menu's own: the caller includes that.
  template <class T = MainMenu>
  static T* GetMainMenu() {
    return static_cast<T*>(Get(Kind::Main));
  }
  template <class T = OrchardMenu>
  static T* GetOrchardMenu() {
    return static_cast<T*>(Get(Kind::Orchard));
  }
  template <class T = CannonMenu>
  static T* GetCannonMenu() {
    return static_cast<T*>(Get(Kind::Cannon));
  }
  template <class T = ZirazavodMenu>
  static T* GetZirazavodMenu() {
    return static_cast<T*>(Get(Kind::Zirazavod));
  }
  template <class T = GarageMenu>
  static T* GetGarageMenu() {
    return static_cast<T*>(Get(Kind::Garage));
  }
  template <class T = SettingsMenu>
  static T* GetSettingsMenu() {
    return static_cast<T*>(Get(Kind::Settings));
  }
  template <class T = TreeStoreMenu>
  static T* GetTreeStoreMenu() {
    return static_cast<T*>(Get(Kind::TreeStore));
  }
  template <class T = DogHouseMenu>
  static T* GetDogHouseMenu() {
    return static_cast<T*>(Get(Kind::DogHouse));
  }
  template <class T = UI_ChallengeUpdateMenu>
  static T* GetChallengeUpdateMenu() {
    return static_cast<T*>(Get(Kind::ChallengeUpdate));
  }
  template <class T = PremiumStoreMenu>
  static T* GetPremiumStoreMenu() {
    return static_cast<T*>(Get(Kind::PremiumStore));
  }
  template <class T = LeaderboardMenu>
  static T* GetLeaderboardMenu() {
    return static_cast<T*>(Get(Kind::Leaderboard));
  }
  template <class T = TreeUpgradeMenu>
  static T* GetTreeUpgradeMenu() {
    return static_cast<T*>(Get(Kind::TreeUpgrade));
  }
  template <class T = ZuzoRozovuMountainMenu>
  static T* GetZuzoRozovuMountainMenu() {
    return static_cast<T*>(Get(Kind::ZuzoRozovu));
  }

  static void OpenMenu_MainMenu() { Open(Kind::Main); }
  static void OpenMenu_OrchardMenu() { Open(Kind::Orchard); }
  static void OpenMenu_CannonMenu() { Open(Kind::Cannon); }
  static void OpenMenu_Zirazavod() { Open(Kind::Zirazavod); }
  static void OpenMenu_Garage() { Open(Kind::Garage); }
  static void OpenMenu_SettingsMenu() { Open(Kind::Settings); }
  static void OpenMenu_DogHouseMenu() { Open(Kind::DogHouse); }
  static void OpenMenu_ChallengeUpdateMenu() { Open(Kind::ChallengeUpdate); }
  static void OpenMenu_PremiumStoreMenu() { Open(Kind::PremiumStore); }
  static void OpenMenu_LeaderboardMenu() { Open(Kind::Leaderboard); }
  static void OpenMenu_ZuzoRozovuMountainMenu() { Open(Kind::ZuzoRozovu); }
  static void OpenMenu_TreeStoreMenu(int treeSlotIndex, bool replacing);
  static void OpenMenu_TreeUpgradeMenu(std::shared_ptr<FruitTree> fruitTree);
  static void CloseMenu_SettingsMenu();

  // These know only the menus that a getter or an opener has met.
  static bool IsMenuOpen_MainMenu() { return IsOpen(Kind::Main); }
  static bool IsMenuOpen_OrchardMenu() { return IsOpen(Kind::Orchard); }
  static bool IsMenuOpen_SettingsMenu() { return IsOpen(Kind::Settings); }
  static bool IsMenuOpen_DogHouse() { return IsOpen(Kind::DogHouse); }
  static bool IsMenuOpen_ChallengeUpdateMenu() { return IsOpen(Kind::ChallengeUpdate); }
  static bool IsMenuOpen_PremiumStoreMenu() { return IsOpen(Kind::PremiumStore); }
  static bool IsThere_OrchardMenu() { return Cached(Kind::Orchard) != nullptr; }
  static bool IsOnlyOpenMenu_MainMenu() { return NumberOfOpenMenus() == 1 && IsOpen(Kind::Main); }

  void OnCreated() override;

 private:
  enum class Kind {
    Main,
    Orchard,
    Cannon,
    Zirazavod,
    Garage,
    Settings,
    TreeStore,
    DogHouse,
    ChallengeUpdate,
    PremiumStore,
    Leaderboard,
    TreeUpgrade,
    ZuzoRozovu
  };

  static Ref<Menu>& Cached(Kind kind);
  static Menu* Get(Kind kind);
  static void Open(Kind kind);
  static bool IsOpen(Kind kind) { return Cached(kind) && Cached(kind)->IsOpen(); }
};

}  // namespace tg
