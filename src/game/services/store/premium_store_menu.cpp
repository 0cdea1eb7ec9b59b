/*
 * Runs the store screen for one visit: it shows either the products or a notice that the store
 * cannot be reached, and counts the visit. Opening hides the fruit preview and closing brings it
 * back before the screen destroys itself. The purchase flag starts false on opening, is set by a
 * product's button and is read by the ad offer page.
 */
#include "game/services/store/premium_store_menu.h"

#include "engine/base/preferences.h"
#include "engine/scene/scenes.h"
#include "game/services/analytics_handler.h"
#include "game/services/iap_handler.h"
#include "game/services/store/menu_stage_premium_store_ad_offer.h"
#include "game/services/store/premium_store_button.h"
#include "game/ui/widgets/fruit_preview.h"

namespace tg {
namespace {

constexpr char kVisitsKey[] = "IAPStoreVisits";

void RecordVisit() {
  // With 4 visits stored, this one stores and reports 5. The count is kept in preferences, so it
  // outlives the menu.
  const int visits = Preferences::GetInt(kVisitsKey) + 1;
  Preferences::SetInt(kVisitsKey, visits);
  AnalyticsHandler::EnableIAPTracking();
  AnalyticsHandler::IAP_Store_Visited(visits);
}

}  // namespace

void PremiumStoreMenu::Describe(Fields& fields) {
  Menu::Describe(fields);
  REQUIRED_FIELD(storeRoot);
  REQUIRED_FIELD(cannontConnectRoot);
  FIELD(storeButtons);
  FIELD(adOffer);
}

void PremiumStoreMenu::OnCreated() {
  Menu::OnCreated();
  UpdateData();
}

void PremiumStoreMenu::OpenMenu() {
  Menu::OpenMenu();
  fruitPreview = FindInScene<UI_3DFruitPreviewHandler>();
  if (fruitPreview) fruitPreview->HidePreview();
  // Refreshed again although OnCreated did so, as the shop service may have become ready in
  // between.
  UpdateData();
  RecordVisit();
  hasPurchasedThisVisit = false;
}

void PremiumStoreMenu::CloseMenu() {
  Menu::CloseMenu();
  if (fruitPreview) fruitPreview->UnhidePreview();
  fruitPreview = nullptr;
  Object()->Destroy();
}

void PremiumStoreMenu::UpdateData() {
  const bool isReady = IAPHandler::IsReady();
  storeRoot->SetActive(isReady);
  cannontConnectRoot->SetActive(!isReady);
  // The buttons read their product data from IAPHandler, so they are left alone until it is ready.
  if (!isReady) return;
  for (PremiumStoreButton* button : storeButtons) button->UpdateData();
}

void RestorePurchasesButton::Describe(Fields& fields) { OPERATION(RestorePurchases); }

void RestorePurchasesButton::RestorePurchases() { IAPHandler::RestorePurchases(); }

REGISTER_COMPONENT(PremiumStoreMenu);
REGISTER_COMPONENT(RestorePurchasesButton);

}  // namespace tg
