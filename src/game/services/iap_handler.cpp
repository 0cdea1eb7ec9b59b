#include "game/services/iap_handler.h"

#include <map>

#include "engine/base/device.h"
#include "engine/ui/canvas.h"
#include "game/profile/dog_bonus_profile.h"
#include "game/profile/player_profile.h"
#include "game/profile/player_profile_handler.h"
#include "game/profile/saving/file_handler.h"
#include "game/profile/saving/saving_handler.h"
#include "game/services/analytics_handler.h"
#include "game/services/limited_time_offer_profile.h"
#include "game/services/service_waits.h"
#include "game/ui/effects/currency_particles.h"
#include "platform/platform.h"
#include "platform/service_runtime.h"

namespace tg {
namespace {

struct Product {
  IAPProductTypes type;
  const char* name;
  int premium;
  int scrap;
};

constexpr Product kProducts[] = {
    {IAPProductTypes::CurrencyTeir1, "Some Chunks", 25, 0},
    {IAPProductTypes::CurrencyTeir2, "Gold Pile", 160, 0},
    {IAPProductTypes::CurrencyTeir3, "Bag O' Gold", 400, 0},
    {IAPProductTypes::CurrencyTeir4, "Cart Full", 850, 0},
    {IAPProductTypes::CurrencyTeir5, "Big Haul", 2200, 0},
    {IAPProductTypes::CurrencyTeir6, "Motherload", 4600, 0},
    {IAPProductTypes::StarterPack, "Starter Pack", 160, 400},
    {IAPProductTypes::ScrapTier1, "Hunk O' Metal", 0, 320},
    {IAPProductTypes::ScrapTier2, "Trashed Car", 0, 700},
    {IAPProductTypes::ScrapTier3, "Scrap Dumper", 0, 1850},
    {IAPProductTypes::ScrapBundle, "Scrapped Rocket", 0, 1350},
};

bool isStarted = false;
// Completed before the purchase service started, and granted when it starts.
std::vector<StoreNotice> purchaseQueue;
// Granted payments, with the number of saves on the file that hold them. Until every file that a
// load can fall back on holds a grant, a kill or a damaged newest file could still lose it, so the
// store must go on reporting it.
std::map<std::string, size_t> unfinishedGrants;

PurchaseService& Store() { return *Platform().purchases; }

Product ProductOf(IAPProductTypes type) {
  const auto found = std::ranges::find(kProducts, type, &Product::type);
  if (found != std::end(kProducts)) return *found;
  LogError("Error - Product not set up!: {}", EnumName(type));
  return {type, "", 0, 0};
}

const Product* FindProduct(const std::string& name) {
  const auto found = std::ranges::find(kProducts, name, &Product::name);
  if (found != std::end(kProducts)) return found;
  LogError("Error - not a product type!: {}", name);
  return nullptr;
}

void ReportPurchase(const StoreProduct& product) {
  const LocalizedProduct data = Store().GetLocalizedData(product.name).value_or(LocalizedProduct{});
  AnalyticsHandler::ProductPurchased(product.id, fmt::format("{}", data.price),
                                     data.isoCurrencyCode);
}

void DeliverResult(bool success, const StoreProduct* product,
                   const std::string& transactionId = {}) {
  // Taken out first, so that a listener may start the next purchase.
  const auto listeners = std::exchange(IAPHandler::OnPurchaseCompleted, {});
  IAPHandler::PerformPurchasedProductFunctionality(success, product, PurchaseFailureReason::Unknown,
                                                   transactionId);
  listeners.Raise(success, product, PurchaseFailureReason::Unknown);
}

void FinishTransaction(const std::string& transactionId) {
  if (!transactionId.empty()) Store().FinishTransaction(transactionId);
}

// Called for each save that reaches the file.
void CountSaveOfGrants() {
  if (unfinishedGrants.empty()) return;
  const PlayerProfile& profile = PlayerProfileHandler::GetPlayerProfile();
  for (auto grant = unfinishedGrants.begin(); grant != unfinishedGrants.end();) {
    // A profile deleted since holds it no more, and the store is to report it again.
    const bool isHeld = profile.HasGrantedTransaction(grant->first);
    const bool isEverywhere = isHeld && ++grant->second >= FileHandler::ROLLING_BUFFER_FILE_COUNT;
    if (isEverywhere) FinishTransaction(grant->first);
    grant = isHeld && !isEverywhere ? std::next(grant) : unfinishedGrants.erase(grant);
  }
}

// Saves until every file that a load can fall back on holds the grants made so far.
void SaveIntoEveryFile() {
  for (size_t save = 0; save < FileHandler::ROLLING_BUFFER_FILE_COUNT; ++save)
    PlayerProfileHandler::SavePlayerProfile();
}

// A payment that was granted before is not granted again. It is finished once every file holds its
// grant, in case the store did not hear it the first time or a kill came before.
bool IsGrantedBefore(const std::string& transactionId) {
  if (transactionId.empty()) return false;
  if (!PlayerProfileHandler::GetPlayerProfile().HasGrantedTransaction(transactionId)) return false;
  if (unfinishedGrants.try_emplace(transactionId, 0).second) SaveIntoEveryFile();
  return true;
}

bool IsQueued(const std::string& transactionId) {
  return !transactionId.empty() &&
         std::ranges::find(purchaseQueue, transactionId, &StoreNotice::transactionId) !=
             purchaseQueue.end();
}

void PlayPromotedPurchaseEffect(bool success, const StoreProduct* storeProduct,
                                PurchaseFailureReason) {
  const Product* product = success && storeProduct ? FindProduct(storeProduct->name) : nullptr;
  if (!product) return;
  constexpr int kSortingOrder = 4;
  const auto play = [](CurrencyParticleSystem* (*create)(Vector2)) {
    if (auto* burst = create(Screen::Size() / 2.f))
      burst->GetCanvas()->SetSortingOrder(kSortingOrder);
  };
  if (product->premium > 0)
    play(CurrencyParticleSystemHandler::PlayPremiumParticleWithTopBarWithScrap);
  if (product->scrap > 0)
    play(CurrencyParticleSystemHandler::PlayScrapParticleWithTopBarWithPremium);
}

void HandleCompleted(const StoreNotice& notice) {
  if (!isStarted) {
    if (!IsQueued(notice.transactionId)) purchaseQueue.push_back(notice);
    return;
  }
  if (!IsGrantedBefore(notice.transactionId))
    DeliverResult(true, &notice.product, notice.transactionId);
}

void HandleNotice(const StoreNotice& notice) {
  if (notice.kind == StoreNoticeKind::PurchaseCompleted) return HandleCompleted(notice);
  if (notice.kind == StoreNoticeKind::PurchaseFailed) return DeliverResult(false, &notice.product);
  if (notice.kind == StoreNoticeKind::InitializationFailed) {
    return LogWarning("Could not initialize IAPs!");
  }
  if (!isStarted) return;
  if (notice.kind == StoreNoticeKind::PromotedPurchaseIntercepted) {
    IAPHandler::OnPurchaseCompleted.AddUnique(PlayPromotedPurchaseEffect);
    return Store().ContinuePromotedPurchases();
  }
  AnalyticsHandler::EnableIAPTracking();  // A restore has ended, one way or the other.
}

}  // namespace

REGISTER_COMPONENT(IAPHandler);

void IAPHandler::OnCreated() {
  if (!ClaimInstance()) Remove();
}

void IAPHandler::ListenForPreInitPurchases() {
  Store().SetListener(OnMainThread(HandleNotice));
  AnalyticsHandler::DisableIAPTracking();
}

void IAPHandler::Initialize() {
  if (!instance) return;
  isStarted = true;
  SavingHandler::OnSavedLocally.AddUnique(CountSaveOfGrants);
  Store().SetListener(OnMainThread(HandleNotice));
  Store().Initialize();
  for (const StoreNotice& notice : std::exchange(purchaseQueue, {})) {
    if (!IsGrantedBefore(notice.transactionId)) {
      PerformPurchasedProductFunctionality(true, &notice.product, PurchaseFailureReason::Unknown,
                                           notice.transactionId);
    }
  }
}

bool IAPHandler::IsReady() {
  return Platform().runtime->IsCoreInitialized() && Store().IsInitialized();
}

void IAPHandler::PurchaseProduct(IAPProductTypes type, PurchaseCompleted callback) {
  Purchase(ProductTypeToStoreName(type), std::move(callback));
}

void IAPHandler::Purchase(const std::string& productName, PurchaseCompleted callback) {
  if (callback) OnPurchaseCompleted.Add(instance.Get(), std::move(callback));
  if (Store().FindProduct(productName)) return Store().Purchase(productName);
  LogWarning("Could not find a product with the name: {}", productName);
  DeliverResult(false, nullptr);
}

void IAPHandler::RestorePurchases() {
  AnalyticsHandler::DisableIAPTracking();
  Store().RestorePurchases();
}

void IAPHandler::PerformPurchasedProductFunctionality(bool success, const StoreProduct* bought,
                                                      PurchaseFailureReason,
                                                      const std::string& transactionId) {
  // An unknown product stays pending, for a game that knows it.
  const Product* product = success && bought ? FindProduct(bought->name) : nullptr;
  if (!product) return;
  LimitedTimeOfferProfile& offers = PlayerProfileHandler::GetLimitedTimeOfferProfile();
  const bool isOffer = offers.IsProductLimitedTimeOffer(product->type);
  if (isOffer && offers.OfferClaimed(product->type)) return FinishTransaction(transactionId);

  ReportPurchase(*bought);
  if (product->type == IAPProductTypes::StarterPack) {
    PlayerProfileHandler::GetDogBonusProfile().ActivateDogBonus();
  }
  // Each save holds the payouts, the claim, the purchased flag and the payment's id, so that a kill
  // cannot leave half a purchase. The store is told that the payment is done once every file
  // holds it.
  PlayerProfile& profile = PlayerProfileHandler::GetPlayerProfile();
  profile.ChangePremium(product->premium);
  profile.ChangeScrap(product->scrap);
  if (isOffer) offers.ClaimOffer(product->type);
  if (!transactionId.empty()) {
    profile.AddGrantedTransaction(transactionId);
    unfinishedGrants.emplace(transactionId, 0);
  }
  profile.SetHasPurchasedIAP(true);
  SaveIntoEveryFile();
}

IAPProductInfo IAPHandler::GetProductInfo(IAPProductTypes type) {
  const Product product = ProductOf(type);
  const auto data = Store().GetLocalizedData(product.name);
  if (!data) return {};
  return {"Store/" + EnumName(type), data->priceText, product.premium};
}

int IAPHandler::GetProductPremiumPayout(IAPProductTypes type) { return ProductOf(type).premium; }

int IAPHandler::GetProductScrapPayout(IAPProductTypes type) { return ProductOf(type).scrap; }

std::string IAPHandler::GetProductSpecialEffectString(IAPProductTypes type) {
  return type == IAPProductTypes::StarterPack ? "<sprite name=\"goldenretriever\">" : "";
}

std::string IAPHandler::ProductTypeToStoreName(IAPProductTypes type) {
  return ProductOf(type).name;
}

IAPProductTypes IAPHandler::StoreNameToProductType(const std::string& name) {
  const Product* product = FindProduct(name);
  return product ? product->type : IAPProductTypes::CurrencyTeir1;
}

}  // namespace tg
