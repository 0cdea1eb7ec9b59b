/*
 * Offers the player a small amount of either currency for watching a rewarded ad, and closes the
 * whole store when the page is done. Opening prepares the texts and closes at once if there is no
 * ad or something was bought on this visit. While open, OnFrame follows the availability of ads, a
 * button stores the chosen reward and starts the ad, and the ad's callback grants that reward.
 */
#include "game/services/store/menu_stage_premium_store_ad_offer.h"

#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets.h"
#include "game/core/string_utilities.h"
#include "game/profile/player_profile_handler.h"
#include "game/services/ads_handler.h"
#include "game/services/analytics_handler.h"
#include "game/services/store/premium_store_menu.h"
#include "game/ui/effects/currency_particles.h"
#include "game/ui/widgets/currency.h"

namespace tg {

void MenuStagePremiumStoreAdOffer::Describe(Fields& fields) {
  MenuStage::Describe(fields);
  REQUIRED_FIELD(scrapButton);
  REQUIRED_FIELD(premiumButton);
  REQUIRED_FIELD(scrapText);
  REQUIRED_FIELD(premiumText);
  OPERATION(ButtonFreePremium);
  OPERATION(ButtonFreeScrap);
}

void MenuStagePremiumStoreAdOffer::OpenMenuStage() {
  MenuStage::OpenMenuStage();
  menu = Object()->GetComponentInParent<PremiumStoreMenu>();
  // Buttons and texts are parallel arrays: OnFrame pairs them by index, so both must keep the same
  // order.
  adButtons = {scrapButton, premiumButton};
  adTexts = {scrapText, premiumText};
  hasOffered = false;
  scrapText->SetText(TEXTLEADER + StringUtilities::FormatScrapOutput(SCRAPREWARD));
  premiumText->SetText(TEXTLEADER + StringUtilities::FormatPremiumOutput(PREMIUMREWARD));
  // This has to come last, since CloseMenuStage reaches the store through menu, which is set
  // above.
  if (!AdsHandler::CanShowRewardedAd() || menu->GetHasPurchasedThisVisit()) CloseMenuStage();
}

// The store closes its pages in turn, so it is let go of first.
void MenuStagePremiumStoreAdOffer::CloseMenuStage() {
  MenuStage::CloseMenuStage();
  // Closing the store can lead back into this method. By then menu is null, so the second pass
  // ends here and does not close the store again.
  if (PremiumStoreMenu* store = std::exchange(menu, nullptr)) store->CloseMenu();
}

void MenuStagePremiumStoreAdOffer::OnFrame() {
  // Buttons are touched just when availability changes. canPlayAd starts out true, so a first
  // frame without an ad disables them, while one with an ad leaves them as they are.
  if (const bool available = AdsHandler::CanShowRewardedAd(); available != canPlayAd) {
    canPlayAd = available;
    for (size_t i = 0; i < adButtons.size(); ++i)
      SetButtonAvailable(adButtons[i], available, {adTexts[i]});
  }
  // Reports one offer until hasOffered is cleared, however often availability comes and goes in
  // between.
  if (canPlayAd && !std::exchange(hasOffered, true))
    AnalyticsHandler::Store_FreeCurrency_Ad_Offer();
}

void MenuStagePremiumStoreAdOffer::WatchAdFor(Rewards reward) {
  if (!AdsHandler::CanShowRewardedAd()) return;
  // The callback reports success but not which button was pressed, so the choice must be stored
  // before the ad starts.
  chosenReward = reward;
  // The page may be gone by the time the ad ends, so the callback holds a Ref and checks it first.
  AdsHandler::ShowRewardedAd([self = Ref<MenuStagePremiumStoreAdOffer>(this)](bool success) {
    if (self) self->OnRewardedAdCompleted(success);
  });
  AnalyticsHandler::Store_FreeCurrency_Ad_Start();
}

void MenuStagePremiumStoreAdOffer::OnRewardedAdCompleted(bool success) {
  // Cleared on failure too, so the next frame with an ad available counts as a new offer.
  hasOffered = false;
  if (!success) return;
  GrantChosenReward();
  AnalyticsHandler::Store_FreeCurrency_Ad_Complete();
}

void MenuStagePremiumStoreAdOffer::GrantChosenReward() {
  switch (chosenReward) {
    case Rewards::Premium:
      PlayParticles(Currency::Premium, *premiumButton);
      PlayerProfileHandler::ChangePlayerProfile_Premium(PREMIUMREWARD);
      return AnalyticsHandler::Store_FreeCurrency("premium");
    case Rewards::Scrap:
      PlayParticles(Currency::Scrap, *scrapButton);
      PlayerProfileHandler::ChangePlayerProfile_Scrap(SCRAPREWARD);
      return AnalyticsHandler::Store_FreeCurrency("scrap");
    case Rewards::NotChosen:
      return LogError("Reward not chosen for ad rewarded currency from the IAP Store.");
  }
}

void MenuStagePremiumStoreAdOffer::PlayParticles(Currency currency, const Button& from) const {
  const Vector2 source = Canvas::ScreenPointOf(from.Object());
  // There may be no effect to show; the currency is granted regardless.
  if (auto* effect = CurrencyParticleSystemHandler::PlayParticleWithTopBar(currency, source)) {
    effect->GetCanvas()->SortAbove(Object());
  }
}

REGISTER_COMPONENT(MenuStagePremiumStoreAdOffer);

}  // namespace tg
