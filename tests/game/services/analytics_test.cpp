#include "game/core/app_session_handler.h"
#include "game/orchard/fruit_tree.h"
#include "game/orchard/fruit_tree_definition.h"
#include "game/services/analytics_handler.h"
#include "game/services/notification_handler.h"
#include "services_fixture.h"

namespace tg {
namespace {

using A = AnalyticsHandler;
using namespace std::chrono_literals;

class AnalyticsTest : public ServicesTest {
 protected:
  AnalyticsTest() { TakeEvents(); }

  // Each as "kind name parameters", where JSON shows a float by its point.
  std::vector<std::string> TakeEvents() {
    std::vector<std::string> events;
    for (const std::string& line : LinesOf("analytics.jsonl")) {
      const Json event = Json::parse(line);
      events.push_back(fmt::format("{} {} {}", event["kind"].get<std::string>(),
                                   event["name"].get<std::string>(), event["parameters"].dump()));
    }
    RemoveFile(dataFolder.Path() + "/services/analytics.jsonl");
    return events;
  }
};

// The band's own signature settles In and Out, since nothing can be deduced from the bare braces
// of the cases. That is why a case may give 5 for a float.
template <class In, class Out>
void ExpectBands(Out (*band)(In), std::initializer_list<std::pair<In, Out>> cases) {
  int index = 0;
  for (const auto& [input, expected] : cases)
    EXPECT_EQ(band(input), expected) << "case " << index++;
}

TEST(AnalyticsBandsTest, EachBandChangesAtItsEdge) {
  // Between 2000 and 3000 the lowest third gives 2000, the middle third 2500 and the top third
  // 3000. Below zero the value goes down and not to 0: -5 gives -1000.
  ExpectBands(A::FormatDistance,
              {{2333, 2000}, {2334, 2500}, {2665, 2500}, {2666, 3000}, {-5, -1000}});
  // The edges fit rounding to the nearest whole number with halves going to the even one: 9.5
  // becomes 10 and enters the next band, while 40.5 becomes 40 and stays under the limit. The wall
  // ride cases fit the same rule with 4.5 and 20.5.
  ExpectBands(A::FormatAirTime, {{9.4f, "<10s"},
                                 {9.5f, "10-20s"},
                                 {18.5f, "10-20s"},
                                 {19.5f, "20-40s"},
                                 {40.5f, "20-40s"},
                                 {40.6f, ">40s"}});
  ExpectBands(A::FormatWallRideDistance,
              {{4.5f, "<5m"}, {5, "5-10m"}, {10, "10-20m"}, {20.5f, "10-20m"}, {21, ">20m"}});
  ExpectBands(A::FormatScrapCollected, {{0, 0}, {1, 10}, {19, 10}, {20, 20}});
  ExpectBands(A::FormatFreshnessRemaining, {{9, "0%"}, {57, "50%"}, {100, "100%"}});
  // An edge belongs to the band above it, except the last: 200 is still in 150-200.
  ExpectBands(A::FormatPremiumRanges, {{49, "<50"},
                                       {50, "50-100"},
                                       {100, "100-150"},
                                       {150, "150-200"},
                                       {200, "150-200"},
                                       {201, ">200"}});
  ExpectBands(A::FormatSessionLength, {{59, "<1 minute"},
                                       {60, "1-5 minutes"},
                                       {300, "5-10 minutes"},
                                       {600, "10-30 minutes"},
                                       {1800, "10-30 minutes"},
                                       {1801, ">30 minutes"}});
}

TEST_F(AnalyticsTest, TheTimeOfDayFallsIntoItsBand) {
  ExpectBands(A::FormatLocalTime, {{UtcTime(9h - 1s), "9pm-9am"},
                                   {UtcTime(9h), "9am-11am"},
                                   {UtcTime(11h), "11am-2pm"},
                                   {UtcTime(14h), "2pm-5pm"},
                                   {UtcTime(17h), "5pm-9pm"},
                                   {UtcTime(21h), "5pm-9pm"},
                                   {UtcTime(21h + 1s), "9pm-9am"}});
}

TEST_F(AnalyticsTest, EventsCarryTheirExactNamesAndTypes) {
  const auto tree =
      FruitTree::CreateInstance(Assets::Find<FruitTreeDefinition>("Ultimate Tree"), "");
  A::GameOver(12, 3, 2400, 2, 37);
  A::Market_Boost_Money_Premium(2);
  A::Market_Boost_Ad_Start(2);
  A::OnDeath_Revive_Ad_Complete(1, 700);
  A::Store_FreeCurrency_Ad_Offer();
  A::Tutorial_Complete("Introduction");
  tree->UpgradeFruitGrowTime();
  // No event is expected for this purchase because tracking is not enabled yet. The same call
  // after EnableIAPTracking gives two, one for attribution and one custom.
  A::ProductPurchased("unreported", "1", "USD");
  A::EnableIAPTracking();
  A::ProductPurchased("premium_1", "0.99", "USD");

  // The dumps tell 2.0 from 2, so a parameter that changes between float and integer fails here
  // even when its value is equal.
  EXPECT_THAT(
      TakeEvents(),
      testing::ElementsAre(
          R"(Custom gp_gameOver {"airTimeInSeconds":"10-20s","cannonLevel":2,"distanceTravelled":2500.0,"scrapCollected":30,"wallRideDistance":"<5m"})",
          R"(Custom iap_market_boost_money {"saleValueRatio":2.0})",
          R"(AdStart ad_market_boost_money {"saleValueRatio":2})",
          R"(AdComplete ad_onDeath_revive {"distanceTravelled":1000.0,"previousRevives":1})",
          "AdOffer ad_inGameRewarder_boost_scrap {}", "TutorialComplete Introduction {}",
          R"(Custom gp_orchard_upgradeTree_growTime {"levelAchieved":1,"tree":"TreeNames/TN_Ultimate"})",
          R"(Attribution af_purchase {"af_content_id":"premium_1","af_currency":"USD","af_revenue":"0.99"})",
          R"(Custom iap_product_purchased {"daysSinceInstall":0,"productID":"premium_1"})"));
}

TEST_F(AnalyticsTest, OnlyAnAbsenceOfOverAMinuteEndsTheSession) {
  AppSessionHandler::IncreaseCompostCount();
  Wait(2);
  Do("away 59");
  EXPECT_THAT(TakeEvents(), testing::IsEmpty());
  // The old session is closed before the new one opens. Its length stays under a minute although 2
  // + 59 s passed before this departure, so time away is not counted.
  Do("away 61");
  EXPECT_THAT(
      TakeEvents(),
      testing::ElementsAre(
          R"(Custom app_sessionClose {"compostCount":1,"length":"<1 minute"})",
          R"(Custom app_sessionOpen_localTime {"dayOfWeek":"Thursday","localTime":"11am-2pm"})"));
}

TEST_F(ServicesTest, EachDepartureReplacesTheFourReminders) {
  Do("away 5");
  EXPECT_THAT(LinesOf("reminders.txt"), testing::IsEmpty());
  NotificationHandler::Initialize();
  Do("away 5");
  Do("away 5");
  std::vector<long> hoursAhead;
  const double now = std::chrono::duration<double>(Time::Utc().time_since_epoch()).count();
  for (const std::string& line : LinesOf("reminders.txt")) {
    // Each line starts with its due time in seconds since the epoch. Rounding to hours hides the
    // moments that passed since it was written.
    hoursAhead.push_back(std::lround((std::stod(line) - now) / 3600));
  }
  EXPECT_THAT(hoursAhead, testing::ElementsAre(2, 22, 48, 168));
}

TEST_F(AnalyticsTest, ASilentPushCheckHoldsTheOtherServicesBackForTenSecondsOnly) {
  Do("service push silent");
  int starts = 0;
  A::InitAnalyticsAndMessaging([&] { ++starts; });
  Wait(9.5);
  EXPECT_EQ(starts, 0);
  Wait(1);
  EXPECT_EQ(starts, 1);
  Wait(20);
  EXPECT_EQ(starts, 1);
}

}  // namespace
}  // namespace tg
