// The store screen. It is made anew for every visit: closing it destroys it.
#pragma once

#include "game/ui/menus/menu.h"

namespace tg {

class MenuStagePremiumStoreAdOffer;
class PremiumStoreButton;
class UI_3DFruitPreviewHandler;

class PremiumStoreMenu : public Menu {
 public:
  void OpenMenu() override;
  void CloseMenu() override;

  // Shows the products, or that the store cannot be reached.
  void UpdateData();
  void SetHasPurchasedThisVisit(bool purchased) { hasPurchasedThisVisit = purchased; }
  bool GetHasPurchasedThisVisit() const { return hasPurchasedThisVisit; }

  void Describe(Fields& fields) override;
  void OnCreated() override;

 private:
  Ref<SceneObject> storeRoot;
  Ref<SceneObject> cannontConnectRoot;
  std::vector<Ref<PremiumStoreButton>> storeButtons;
  Ref<MenuStagePremiumStoreAdOffer> adOffer;

  Ref<UI_3DFruitPreviewHandler> fruitPreview;  // Hidden while the store is open.
  bool hasPurchasedThisVisit = false;
};

// The store restores purchases by itself on this platform, so the control removes itself.
class RestorePurchasesButton : public Component {
 public:
  static void RestorePurchases();

  void Describe(Fields& fields) override;
  void OnEnabled() override { Object()->Destroy(); }
};

}  // namespace tg
