/*
 * Shows one store product with its price and payouts, runs its purchase and plays the currency
 * shower afterwards. A click starts a single purchase, whose callback creates a separate effects
 * object under the store and marks the visit as one with a purchase. That object runs a routine
 * that starts the particle effects, holds scrolling still until the last has finished, and then
 * destroys itself. PayoutsOf is shared with the limited offers, so both list payouts in the same
 * order.
 */
#include "game/services/store/premium_store_button.h"

#include "engine/text/localized_text.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"
#include "game/core/audio/sound_effect.h"
#include "game/core/string_utilities.h"
#include "game/services/iap_handler.h"
#include "game/services/store/premium_store_menu.h"
#include "game/ui/effects/currency_particles.h"
#include "game/ui/widgets/top_bar.h"

namespace tg {
namespace {

constexpr float kEffectsDelay = 0.1f;   // Real seconds.
constexpr int kLeastParticleRate = 25;  // Per second.
constexpr int kPremiumPerParticle = 10;

// The length depends on the product's place in the enum: values 0 to 2 give one second, and 3 or
// more give two. Value 3, for example, is (3 + 1) / 2 = 2. Reordering the enum changes the
// showers.
float ShowerSeconds(IAPProductTypes type) {
  return static_cast<float>(std::clamp((static_cast<int>(type) + 1) / 2, 1, 2));
}

}  // namespace

// A payout of zero or less is left out, so a product that pays no currency gives an empty list.
std::vector<std::string> PayoutsOf(IAPProductTypes type) {
  std::vector<std::string> payouts;
  if (const int premium = IAPHandler::GetProductPremiumPayout(type); premium > 0) {
    payouts.push_back(StringUtilities::FormatPremiumOutput(premium));
  }
  if (const int scrap = IAPHandler::GetProductScrapPayout(type); scrap > 0) {
    payouts.push_back(StringUtilities::FormatScrapOutput(scrap));
  }
  return payouts;
}

void PremiumStoreButton::Describe(Fields& fields) {
  FIELD(productType);
  FIELD(nameDisplay);
  REQUIRED_FIELD(priceDisplay);
  FIELD(payoutDisplay);
  // OnCreated uses the Button without a null check, so a missing one is reported here, while
  // content is baked.
  if (Fields::IsBaking() && !GetComponent<Button>()) fields.Error("needs a Button beside it");
}

void PremiumStoreButton::OnCreated() {
  scrollRect = Object()->GetComponentInParent<ScrollView>();
  GetComponent<Button>()->OnClick.Add(this, &PremiumStoreButton::ButtonClicked);
}

void PremiumStoreButton::UpdateData() {
  const IAPProductInfo info = IAPHandler::GetProductInfo(productType);
  if (nameDisplay) nameDisplay->SetTerm(info.localizationKey);
  priceDisplay->SetPlainText(info.price);

  std::string lines;
  for (const std::string& payout : PayoutsOf(productType)) {
    // One payout per line, each with its own plus sign: "+ A", then "+ B" below it.
    lines += (lines.empty() ? "+ " : "\n+ ") + payout;
  }
  if (payoutDisplay) payoutDisplay->SetText(lines);
}

void PremiumStoreButton::ChangeProductType(IAPProductTypes type) {
  productType = type;
  UpdateData();
}

void PremiumStoreButton::ButtonClicked() {
  // Further taps are ignored while a purchase is under way.
  if (std::exchange(waitingForPurchaseCallback, true)) return;
  IAPHandler::PurchaseProduct(productType, [self = Ref<PremiumStoreButton>(this)](auto... result) {
    if (self) self->PurchaseComplete(result...);
  });
}

void PremiumStoreButton::PurchaseComplete(bool success, const StoreProduct* product,
                                          PurchaseFailureReason) {
  // Cleared before the early return, so a failed purchase can be tried again.
  waitingForPurchaseCallback = false;
  auto* store = Object()->GetComponentInParent<PremiumStoreMenu>();
  if (!success || !product || !store) return;
  AudioManager::PlaySound(Assets::Find<SoundEffect>("SFX_Purchase"));

  SceneObject* effects = SceneObject::Create("Effects Object", store->Object());
  effects->SetPosition(Object()->Position());
  // The button's position and scroll view are handed over now, because the effects start after a
  // delay and cannot count on the button by then.
  effects->AddComponent<PremiumStoreEffectsObject>()->PlayPurchaseEffects(product, productType,
                                                                          scrollRect);
  store->SetHasPurchasedThisVisit(true);
}

void PremiumStoreButton::EnableScrolling() {
  if (scrollRect) scrollRect->vertical = true;
}

void PremiumStoreEffectsObject::PlayPurchaseEffects(const StoreProduct*, IAPProductTypes type,
                                                    ScrollView* scrollView) {
  StartRoutine(PurchaseEffects(type, scrollView));
}

// The scroll view is taken as a Ref by value, so the routine keeps its own copy across the waits
// and can tell whether the view still exists.
Routine PremiumStoreEffectsObject::PurchaseEffects(IAPProductTypes type,
                                                   Ref<ScrollView> scrollView) {
  co_await RealSeconds(kEffectsDelay);
  const Vector2 source = Canvas::ScreenPointOf(Object());
  if (const int premium = IAPHandler::GetProductPremiumPayout(type); premium > 0) {
    // 100 premium would give 10 particles a second and is raised to 25; 500 gives 50.
    const int rate = std::max(kLeastParticleRate, premium / kPremiumPerParticle);
    Follow(CurrencyParticleSystemHandler::PlayPremiumParticle(
        source, TopBar::GetPremiumWorldPosition(), ShowerSeconds(type), static_cast<float>(rate)));
  }
  if (IAPHandler::GetProductScrapPayout(type) > 0) {
    Follow(CurrencyParticleSystemHandler::PlayScrapParticleWithTopBarWithPremium(source));
  }

  if (scrollView) scrollView->vertical = false;
  // If no effect was started the count is already zero, so scrolling is given back and the object
  // removed without a shower to wait for.
  co_await Until([this] { return effectsShowing == 0; });
  if (scrollView) scrollView->vertical = true;
  Object()->Destroy();
}

void PremiumStoreEffectsObject::Follow(CurrencyParticleSystem* effect) {
  // A missing effect must not be counted, since nothing would lower the count again and the
  // routine would wait forever.
  if (!effect) return;
  effect->GetCanvas()->SortAbove(Object());
  ++effectsShowing;
  effect->finishedShowing.Add(this, [this] { --effectsShowing; });
}

REGISTER_COMPONENT(PremiumStoreButton);

}  // namespace tg
