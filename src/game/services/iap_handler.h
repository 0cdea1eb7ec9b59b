// Sells the in-app products through the store and grants what was bought.
#pragma once

#include "engine/scene/singleton.h"
#include "game/services/iap_product_types.h"
#include "platform/purchases.h"

namespace tg {

// What a store button shows; empty while the store has no data for the product.
struct IAPProductInfo {
  std::string localizationKey;
  std::string price;
  int payout = 0;
};

class IAPHandler : public Component, public Singleton<IAPHandler> {
 public:
  // `product` is null when the catalogue has no such product.
  using PurchaseCompleted =
      std::function<void(bool success, const StoreProduct* product, PurchaseFailureReason reason)>;

  // A listener hears one result, after the grant.
  static inline Event<bool, const StoreProduct*, PurchaseFailureReason> OnPurchaseCompleted;

  static void ListenForPreInitPurchases();
  static void Initialize();
  static bool IsReady();

  // Calls back once, possibly much later: capture a Ref, not `this`.
  static void PurchaseProduct(IAPProductTypes type, PurchaseCompleted callback);
  static void Purchase(const std::string& productName, PurchaseCompleted callback);
  static void RestorePurchases();
  // Grants a payment; a payment of an offer already claimed gets nothing. `transactionId` is the
  // store's, kept with the grant so that the payment is never granted twice.
  static void PerformPurchasedProductFunctionality(bool success, const StoreProduct* product,
                                                   PurchaseFailureReason failureReason,
                                                   const std::string& transactionId = {});

  static IAPProductInfo GetProductInfo(IAPProductTypes type);
  static int GetProductPremiumPayout(IAPProductTypes type);
  static int GetProductScrapPayout(IAPProductTypes type);
  static std::string GetProductSpecialEffectString(IAPProductTypes type);
  static std::string ProductTypeToStoreName(IAPProductTypes type);
  static IAPProductTypes StoreNameToProductType(const std::string& name);

  void OnCreated() override;
};

}  // namespace tg
