/*
 * Turns game happenings into named analytics events. Each public method picks an event kind, a
 * name and parameters and hands them to Send, which passes them to the platform's analytics; a
 * purchase goes to the attribution service as well. Distances, times and some amounts are first
 * reduced to coarse bands, while levels, ratios and most counts go out exact. Ads are reported in
 * stages, Offer, Start and Complete, told apart by the event kind and not by the name.
 */
#include "game/orchard/fruit_tree.h"
#include "game/orchard/fruit_tree_definition.h"
#include "game/profile/fruit/fruit.h"
#include "game/profile/player_profile.h"
#include "game/profile/player_profile_handler.h"
#include "game/progression/garage/mount_dictionary.h"
#include "game/services/analytics_handler.h"
#include "platform/platform.h"

namespace tg {
namespace {

using enum AnalyticsEventKind;

// The text is what gets sent, so editing it starts a new event in the reports. Each constant is
// named after its text to make a mismatch easy to spot.
constexpr char app_testUser[] = "app_testUser";
constexpr char app_sessionOpen_localTime[] = "app_sessionOpen_localTime";
constexpr char app_sessionClose[] = "app_sessionClose";
constexpr char tut_introduction_beginRoll[] = "tut_introduction_beginRoll";
constexpr char tut_introduction_beginJump[] = "tut_introduction_beginJump";
constexpr char tut_introduction_completeJump[] = "tut_introduction_completeJump";
constexpr char tut_introduction_death[] = "tut_introduction_death";
// One name serves the offer, the start and the completion of this ad, so the three can be compared
// as steps of one funnel.
constexpr char ad_outOfGameRewarder_boost_money[] = "ad_outOfGameRewarder_boost_money";
constexpr char ad_inGameRewarder_boost_money[] = "ad_inGameRewarder_boost_money";
constexpr char ad_inGameRewarder_boost_scrap[] = "ad_inGameRewarder_boost_scrap";
constexpr char ad_inGameRewarder_boost_premium[] = "ad_inGameRewarder_boost_premium";
constexpr char ad_store_freeCurrency[] = "ad_store_freeCurrency";
constexpr char iap_store_visited[] = "iap_store_visited";
constexpr char iap_product_purchased[] = "iap_product_purchased";
constexpr char gp_gameOver[] = "gp_gameOver";
constexpr char gp_market_sell[] = "gp_market_sell";
// The same boost has two names, one for premium and one for an ad, which keeps the two ways of
// getting it apart.
constexpr char iap_market_boost_money[] = "iap_market_boost_money";
constexpr char ad_market_boost_money[] = "ad_market_boost_money";
constexpr char gp_onDeath[] = "gp_onDeath";
constexpr char gp_onDeath_sell[] = "gp_onDeath_sell";
constexpr char ad_onDeath_revive[] = "ad_onDeath_revive";
constexpr char iap_onDeath_revive[] = "iap_onDeath_revive";
constexpr char iap_orchard_instagrow[] = "iap_orchard_instagrow";
constexpr char gp_orchard_upgradeTree_capacity[] = "gp_orchard_upgradeTree_capacity";
constexpr char gp_orchard_upgradeTree_health[] = "gp_orchard_upgradeTree_health";
constexpr char gp_orchard_upgradeTree_growTime[] = "gp_orchard_upgradeTree_growTime";
constexpr char gp_orchard_swapTree[] = "gp_orchard_swapTree";
constexpr char gp_orchard_buyTreeSlot[] = "gp_orchard_buyTreeSlot";
constexpr char gp_orchard_buyTree[] = "gp_orchard_buyTree";
constexpr char gp_orchard_unlockTreeTier[] = "gp_orchard_unlockTreeTier";
constexpr char fruit_shared[] = "fruit_shared";
constexpr char chal_fruit_levelUp[] = "chal_fruit_levelUp";
constexpr char up_garage_purchaseMount[] = "up_garage_purchaseMount";
constexpr char up_cannon_levelUp[] = "up_cannon_levelUp";
constexpr char gp_zuzoRozovu_death[] = "gp_zuzoRozovu_death";
constexpr char gp_zuzoRozovu_dunk[] = "gp_zuzoRozovu_dunk";

// The one route from these methods to the analytics service. Events without parameters send an
// empty set.
void Send(AnalyticsEventKind kind, const std::string& name, AnalyticsParameters parameters = {}) {
  Platform().analytics->Send({kind, name, std::move(parameters)});
}

// The localization key is the same in every language, so reports are not split by the player's
// language as a translated name would split them.
std::string TermOf(const Fruit& fruit) { return fruit.GetDefinition()->GetNameLocalizationKey(); }
std::string TermOf(const FruitTree& tree) { return tree.GetDefinition()->GetLocalizationKey(); }

}  // namespace

void AnalyticsHandler::IsTestUser(bool testUser) {
  Send(Custom, app_testUser, {{"testUser", testUser}});
}

// Expects UTC, since both helpers add the device's offset; a time already made local would be
// shifted twice. At two hours ahead, Sunday 23:30 UTC is reported as Monday, "9pm-9am".
void AnalyticsHandler::SessionOpen_LocalTime(UtcTime time) {
  Send(Custom, app_sessionOpen_localTime,
       {{"dayOfWeek", FormatDayOfWeek(time)}, {"localTime", FormatLocalTime(time)}});
}

// The length is banded, so 1800 seconds is "10-30 minutes" and 1801 is ">30 minutes". The compost
// count goes out as it is.
void AnalyticsHandler::SessionClose(int lengthInSeconds, int compostCount) {
  Send(Custom, app_sessionClose,
       {{"length", FormatSessionLength(lengthInSeconds)}, {"compostCount", compostCount}});
}

// The id itself becomes the event name, so Tutorial_Complete must get the same id for the two to
// pair up.
void AnalyticsHandler::Tutorial_Start(const std::string& tutorialId) {
  Send(TutorialStart, tutorialId);
}

void AnalyticsHandler::Tutorial_Complete(const std::string& tutorialId) {
  Send(TutorialComplete, tutorialId);
}

// The steps of the introduction are custom events with names of their own, separate from the start
// and complete kinds above.
void AnalyticsHandler::Tutorial_Intro_BeginRoll() { Send(Custom, tut_introduction_beginRoll); }

void AnalyticsHandler::Tutorial_Intro_BeginJump() { Send(Custom, tut_introduction_beginJump); }

void AnalyticsHandler::Tutorial_Intro_CompleteJump() {
  Send(Custom, tut_introduction_completeJump);
}

void AnalyticsHandler::Tutorial_Intro_Death() { Send(Custom, tut_introduction_death); }

// Carries no ratio; that is sent from the start onwards.
void AnalyticsHandler::OutOfGameRewarder_Money_Boost_Ad_Offer() {
  Send(AdOffer, ad_outOfGameRewarder_boost_money);
}

void AnalyticsHandler::OutOfGameRewarder_Money_Boost_Ad_Start(float baseRewardRatio) {
  Send(AdStart, ad_outOfGameRewarder_boost_money, {{"baseRewardRatio", baseRewardRatio}});
}

// Give the ratio that was passed at the start, or the two events will fall into different groups.
void AnalyticsHandler::OutOfGameRewarder_Money_Boost_Ad_Complete(float baseRewardRatio) {
  Send(AdComplete, ad_outOfGameRewarder_boost_money, {{"baseRewardRatio", baseRewardRatio}});
}

// Unlike the out-of-game version, none of the three stages here carries a reward ratio.
void AnalyticsHandler::InGameRewarder_Money_Boost_Ad_Offer() {
  Send(AdOffer, ad_inGameRewarder_boost_money);
}

void AnalyticsHandler::InGameRewarder_Money_Boost_Ad_Start() {
  Send(AdStart, ad_inGameRewarder_boost_money);
}

void AnalyticsHandler::InGameRewarder_Money_Boost_Ad_Complete() {
  Send(AdComplete, ad_inGameRewarder_boost_money);
}

void AnalyticsHandler::InGameRewarder_Scrap_Boost_Ad_Offer() {
  Send(AdOffer, ad_inGameRewarder_boost_scrap);
}

void AnalyticsHandler::InGameRewarder_Scrap_Boost_Ad_Start() {
  Send(AdStart, ad_inGameRewarder_boost_scrap);
}

void AnalyticsHandler::InGameRewarder_Scrap_Boost_Ad_Complete() {
  Send(AdComplete, ad_inGameRewarder_boost_scrap);
}

// Premium has a name separate from money and scrap, so its offers and completions are counted by
// themselves.
void AnalyticsHandler::InGameRewarder_Premium_Boost_Ad_Offer() {
  Send(AdOffer, ad_inGameRewarder_boost_premium);
}

void AnalyticsHandler::InGameRewarder_Premium_Boost_Ad_Start() {
  Send(AdStart, ad_inGameRewarder_boost_premium);
}

void AnalyticsHandler::InGameRewarder_Premium_Boost_Ad_Complete() {
  Send(AdComplete, ad_inGameRewarder_boost_premium);
}

void AnalyticsHandler::Store_FreeCurrency_Ad_Offer() {
  Send(AdOffer, ad_inGameRewarder_boost_scrap);
}

void AnalyticsHandler::Store_FreeCurrency_Ad_Start() {
  Send(AdStart, ad_inGameRewarder_boost_scrap);
}

void AnalyticsHandler::Store_FreeCurrency_Ad_Complete() {
  Send(AdComplete, ad_inGameRewarder_boost_scrap);
}

// A custom event, not an ad stage: it records which currency was picked, in the caller's own text.
void AnalyticsHandler::Store_FreeCurrency(const std::string& currencyChosen) {
  Send(Custom, ad_store_freeCurrency, {{"currencyChosen", currencyChosen}});
}

// The count is sent unbanded, as the caller gives it.
void AnalyticsHandler::IAP_Store_Visited(int timesVisited) {
  Send(Custom, iap_store_visited, {{"timesVisited", timesVisited}});
}

void AnalyticsHandler::ProductPurchased(const std::string& productID, const std::string& price,
                                        const std::string& currency) {
  // Stops both reports below, so with tracking off neither service hears of the purchase.
  if (!IAPTrackingEnabled) return;
  // Price and currency go to the attribution service alone. They are passed on as text, unparsed,
  // under the keys that service expects.
  Platform().attribution->SendEvent(
      "af_purchase",
      {{"af_revenue", price}, {"af_content_id", productID}, {"af_currency", currency}});
  LogInfo("Product Purchased!");
  const int daysSinceInstall = PlayerProfileHandler::GetPlayerProfile().GetDaysSinceFirstStart();
  // The analytics event leaves out the price and instead tells how long after the first start the
  // purchase came.
  Send(Custom, iap_product_purchased,
       {{"productID", productID}, {"daysSinceInstall", daysSinceInstall}});
}

void AnalyticsHandler::GameOver(float airTimeInSeconds, float wallRideDistance,
                                float distanceTravelled, int cannonLevel, int scrapCollected) {
  // For example, 23.4 seconds of air time is sent as "20-40s", 12 metres of wall ride as "10-20m"
  // and 37 scrap as 30. With a cannon start of 1000 metres, a distance of 2700 counts as 1700 and
  // is sent as 2000. The cannon level stays exact.
  Send(Custom, gp_gameOver,
       {{"airTimeInSeconds", FormatAirTime(airTimeInSeconds)},
        {"wallRideDistance", FormatWallRideDistance(wallRideDistance)},
        {"distanceTravelled", FormatDistanceLessCannonAmount(distanceTravelled)},
        {"cannonLevel", cannonLevel},
        {"scrapCollected", FormatScrapCollected(scrapCollected)}});
}

// Freshness is a whole percentage rounded down to tens, so 87 is sent as "80%" and 9 as "0%".
void AnalyticsHandler::Market_Sell(float distanceTravelled, const Fruit& fruit,
                                   int freshnessRemaining) {
  Send(Custom, gp_market_sell,
       {{"distanceTravelled", FormatDistanceLessCannonAmount(distanceTravelled)},
        {"fruit", TermOf(fruit)},
        {"freshnessRemaining", FormatFreshnessRemaining(freshnessRemaining)}});
}

// Takes a fractional ratio, whereas the ad versions below take a whole one; passing 1.5 to those
// would send 1.
void AnalyticsHandler::Market_Boost_Money_Premium(float saleValueRatio) {
  Send(Custom, iap_market_boost_money, {{"saleValueRatio", saleValueRatio}});
}

void AnalyticsHandler::Market_Boost_Ad_Offer() { Send(AdOffer, ad_market_boost_money); }

void AnalyticsHandler::Market_Boost_Ad_Start(int saleValueRatio) {
  Send(AdStart, ad_market_boost_money, {{"saleValueRatio", saleValueRatio}});
}

void AnalyticsHandler::Market_Boost_Ad_Complete(int saleValueRatio) {
  Send(AdComplete, ad_market_boost_money, {{"saleValueRatio", saleValueRatio}});
}

// The configuration is sent word for word, so the number of distinct values in the reports depends
// on the caller.
void AnalyticsHandler::OnDeath(const std::string& chunkConfiguration) {
  Send(Custom, gp_onDeath, {{"chunkConfiguration", chunkConfiguration}});
}

// The revive count is exact, which lets a sale be matched to how often the run was continued.
void AnalyticsHandler::OnDeath_Sell(const Fruit& fruit, int revives) {
  Send(Custom, gp_onDeath_sell, {{"fruit", TermOf(fruit)}, {"revives", revives}});
}

// Has no run details, because these are sent only once the player starts the ad.
void AnalyticsHandler::OnDeath_Revive_Ad_Offer() { Send(AdOffer, ad_onDeath_revive); }

// The cannon's starting distance is taken off before banding, so this shows how far the player
// rolled and not how strong the cannon is.
void AnalyticsHandler::OnDeath_Revive_Ad_Start(int previousRevives, float distanceTravelled) {
  Send(AdStart, ad_onDeath_revive,
       {{"previousRevives", previousRevives},
        {"distanceTravelled", FormatDistanceLessCannonAmount(distanceTravelled)}});
}

// Sends the same two parameters as the start, so pass the count from before this revive to keep
// the pair comparable.
void AnalyticsHandler::OnDeath_Revive_Ad_Complete(int previousRevives, float distanceTravelled) {
  Send(AdComplete, ad_onDeath_revive,
       {{"previousRevives", previousRevives},
        {"distanceTravelled", FormatDistanceLessCannonAmount(distanceTravelled)}});
}

// Uses the parameters of the ad revive under another name and the custom kind, so paid and ad
// revives can be set side by side.
void AnalyticsHandler::OnDeath_Revive_IAP(int previousRevives, float distanceTravelled) {
  Send(Custom, iap_onDeath_revive,
       {{"previousRevives", previousRevives},
        {"distanceTravelled", FormatDistanceLessCannonAmount(distanceTravelled)}});
}

// Wants the balance before the price is taken: a player with 160 belongs in "150-200", but after
// paying 20 would land in "100-150".
void AnalyticsHandler::Orchard_Instagrow(int premiumBeforePurchase) {
  Send(Custom, iap_orchard_instagrow,
       {{"premiumBeforePurchase", FormatPremiumRanges(premiumBeforePurchase)}});
}

// The level is read from the tree during the call, so apply the upgrade first or the old level is
// sent. The same holds for the health and grow time events.
void AnalyticsHandler::Orchard_UpgradeTreeCapacity(const FruitTree& tree) {
  Send(Custom, gp_orchard_upgradeTree_capacity,
       {{"tree", TermOf(tree)}, {"levelAchieved", tree.GetFruitCapacityUpgradeLevel()}});
}

void AnalyticsHandler::Orchard_UpgradeTreeHealth(const FruitTree& tree) {
  Send(Custom, gp_orchard_upgradeTree_health,
       {{"tree", TermOf(tree)}, {"levelAchieved", tree.GetFruitHealthUpgradeLevel()}});
}

void AnalyticsHandler::Orchard_UpgradeTreeGrowTime(const FruitTree& tree) {
  Send(Custom, gp_orchard_upgradeTree_growTime,
       {{"tree", TermOf(tree)}, {"levelAchieved", tree.GetFruitGrowTimeUpgradeLevel()}});
}

// Both trees are read during the call, so report the swap while the old one still exists.
void AnalyticsHandler::Orchard_SwapTree(const FruitTree& oldTree, const FruitTree& newTree) {
  Send(Custom, gp_orchard_swapTree, {{"oldTree", TermOf(oldTree)}, {"newTree", TermOf(newTree)}});
}

// The index is sent as given, with no shift, so the caller decides whether slots count from zero.
void AnalyticsHandler::Orchard_BuyTreeSlot(int slotIndex, int treeStoreTierUnlocked) {
  Send(Custom, gp_orchard_buyTreeSlot,
       {{"slotIndex", slotIndex}, {"treeStoreTierUnlocked", treeStoreTierUnlocked}});
}

void AnalyticsHandler::Orchard_BuyTree(const FruitTree& tree) {
  Send(Custom, gp_orchard_buyTree, {{"tree", TermOf(tree)}});
}

void AnalyticsHandler::Orchard_UnlockTreeTier(int treeStoreTierUnlocked) {
  Send(Custom, gp_orchard_unlockTreeTier, {{"treeStoreTierUnlocked", treeStoreTierUnlocked}});
}

void AnalyticsHandler::Fruit_Shared() { Send(Custom, fruit_shared); }

// Takes the fruit as text, not as a Fruit, so nothing here turns it into the key that the other
// events send; the caller's choice of text is what appears.
void AnalyticsHandler::Challenge_LevelUp(const std::string& fruitType, int levelAchieved) {
  Send(Custom, chal_fruit_levelUp, {{"fruitType", fruitType}, {"levelAchieved", levelAchieved}});
}

// Sends the mount's localization key, independent of language like the fruit and tree terms. The
// tree tier shows how far the player had got at the time.
void AnalyticsHandler::Garage_PurchaseMount(const MountInfo& mount, int treeStoreTierUnlocked) {
  Send(Custom, up_garage_purchaseMount,
       {{"mount", mount.nameLocalizationKey}, {"treeStoreTierUnlocked", treeStoreTierUnlocked}});
}

// Both numbers go out exact, so that each cannon level can be set against the tree tier reached.
void AnalyticsHandler::Cannon_LevelUp(int levelAchieved, int treeStoreTierUnlocked) {
  Send(Custom, up_cannon_levelUp,
       {{"levelAchieved", levelAchieved}, {"treeStoreTierUnlocked", treeStoreTierUnlocked}});
}

void AnalyticsHandler::ZuzoRozovu_Death() { Send(Custom, gp_zuzoRozovu_death); }

// The truck type is the caller's text, unchanged; a new spelling would show up as a new type.
void AnalyticsHandler::ZuzoRozovu_Dunk(const std::string& truckType) {
  Send(Custom, gp_zuzoRozovu_dunk, {{"truckType", truckType}});
}

}  // namespace tg
