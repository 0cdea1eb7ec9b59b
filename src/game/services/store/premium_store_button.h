// One product of the store, and the shower of currency that follows its purchase.
#pragma once

#include "engine/scene/component.h"
#include "game/services/iap_product_types.h"
#include "platform/purchases.h"

namespace tg {

class CurrencyParticleSystem;
class LocalizedText;
class ScrollView;
class Text;

// It answers the Button on its own object.
class PremiumStoreButton : public Component {
 public:
  void UpdateData();
  void ChangeProductType(IAPProductTypes type);
  void ButtonClicked();
  void PurchaseComplete(bool success, const StoreProduct* product, PurchaseFailureReason reason);
  void EnableScrolling();

  void Describe(Fields& fields) override;
  void OnCreated() override;

 private:
  IAPProductTypes productType = IAPProductTypes::CurrencyTeir1;
  Ref<LocalizedText> nameDisplay;
  Ref<Text> priceDisplay;
  Ref<Text> payoutDisplay;

  Ref<ScrollView> scrollRect;
  bool waitingForPurchaseCallback = false;
};

// It has an object of its own because a bought offer's button is gone before the effects start.
class PremiumStoreEffectsObject : public Component {
 public:
  // `scrollView` may be null; it is held still while the effects show.
  void PlayPurchaseEffects(const StoreProduct* product, IAPProductTypes type,
                           ScrollView* scrollView);

 private:
  Routine PurchaseEffects(IAPProductTypes type, Ref<ScrollView> scrollView);
  void Follow(CurrencyParticleSystem* effect);

  int effectsShowing = 0;
};

// What the product pays, premium first, each as an amount with its icon.
std::vector<std::string> PayoutsOf(IAPProductTypes type);

}  // namespace tg
