/*
 * Checks the shared widgets of the menus, from counters, coin bursts and banners to swipes,
 * prices, safe zones and font sizes. The fixture creates a profile, spawns the scene handlers and
 * pauses the game, so whatever moves here has to run on unpaused time. Tests spawn a small canvas,
 * trigger an effect and sample it part of the way through and after its end. Effects that clean up
 * after themselves are also checked for leaving no objects behind.
 */
#include "engine/ui/widgets.h"
#include "engine/base/device.h"
#include "engine/effects/particle_system.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/timescale_manager.h"
#include "game/profile/player_profile_handler.h"
#include "game/ui/effects/currency_particles.h"
#include "game/ui/effects/juice_sweep_bar.h"
#include "game/ui/effects/sparkles.h"
#include "game/ui/effects/standard_canvases.h"
#include "game/ui/widgets/easing.h"
#include "game/ui/widgets/top_bar.h"
#include "support/engine_test.h"

namespace tg {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Everything here must work while game time stands still.
class MenuWidgetsTest : public EngineTest {
 protected:
  MenuWidgetsTest() {
    PlayerProfileHandler::InitializePlayerProfile();
    Spawn("use: Scene Handlers");
    TimescaleManager::Pause();
  }
};

TEST_F(MenuWidgetsTest, CountersEaseAndLandExactlyOnTheAmount) {
  Spawn("{Canvas: {}, children: [{use: Top Bar}]}");
  RunFrames(1);
  Do("give money 450");
  Do("give premium -48");
  RunFrames(2);
  // The counter must still be on its way after two frames. A fresh profile holds 50 money and 50
  // premium, so the ends are 50 + 450 = 500 and 50 - 48 = 2.
  EXPECT_THAT(Texts(), testing::Not(Contains("500")));
  Wait(2);
  EXPECT_THAT(Texts(), ElementsAre("500", "0", "2"));
}

TEST_F(MenuWidgetsTest, EveryCoinArrivesOnceAndASecondBurstPutsOffTheEnd) {
  // Held by Ref because the effect destroys itself when done; the Ref then turns false, where a
  // plain pointer would dangle.
  const Ref<CurrencyParticleSystem> effect =
      CurrencyParticleSystemHandler::PlayScrapParticleWithTopBar({270, 200});
  const Vector2 counter = Canvas::ScreenPointOf(effect->Object()->Find("Solo Scrap/Scrap"));
  auto* attractor = effect->Object()->GetComponentInChildren<ParticleAttractTimed>();
  EXPECT_LT(glm::distance(Vector2(attractor->MagnetPoint->Position()), counter), 0.1f);
  int arrivals = 0;
  int finishes = 0;
  attractor->OnParticleReachesDestination.Add(effect, [&] { ++arrivals; });
  effect->finishedShowing.Add(effect, [&] { ++finishes; });
  Wait(0.55);
  // Coins still flying plus those that have landed give all that were emitted. The check after it
  // accepts 12 or 13, as the last one may fall on either side of the wait.
  const int emitted = attractor->GetComponent<ParticleSystem>()->ParticleCount() + arrivals;
  EXPECT_NEAR(emitted, 12.5, 0.5);
  EXPECT_THAT(Texts(), ElementsAre("0"));

  // Started 0.55 seconds into the first burst. The end moves to between 2.4 and 2.6 seconds after
  // this call, and is still reported just once.
  effect->PlayMoney({0, 0}, {100, 100}, 0.5f, 25);
  Wait(2.4);
  // Equal counts mean that no coin was lost or reported twice, and that the money burst adds
  // nothing to this attractor's arrivals.
  EXPECT_EQ(arrivals, emitted);
  EXPECT_EQ(finishes, 0);
  Wait(0.2);
  EXPECT_EQ(finishes, 1);
  EXPECT_FALSE(effect);
  EXPECT_FALSE(TopBar::IsAvailable());
}

TEST_F(MenuWidgetsTest, ABannerCoversOnceCountsToItsEndAndLeavesNothingBehind) {
  SceneObject* canvas = Spawn("{Canvas: {}, children: [{RectTransform: {size: [900, 260]}}]}");
  SceneObject* box = canvas->Child(0);
  const auto show = [&] {
    // The amounts are seconds, counted up from 3600 (1h) to 5400 (1h 30m). The box is passed both
    // as the place for the banner and as the last argument.
    return JuiceSweepBarSystemHandler::JuiceTitleWithDetailAnimation(
        box, "Kit/Max", JuiceSweepBar::Format::GrowTime, 3600, 5400, box);
  };
  int covered = 0;
  show()->SubscribeToOnCovered(box, [&] { ++covered; });
  ASSERT_TRUE(Playtest::WaitUntil([&] { return covered > 0; }, 2));
  Wait(0.5);
  EXPECT_THAT(Texts(), ElementsAre("Max", HasSubstr("1h 30m")));
  Wait(2.5);
  EXPECT_EQ(covered, 1);
  EXPECT_EQ(box->ChildCount(), 0);

  show();
  // Switching the canvas off in the middle of the show must remove the banner within a frame, or
  // it would still be there when the page returns.
  canvas->SetActive(false);
  RunFrames(1);
  EXPECT_EQ(box->ChildCount(), 0);
}

TEST_F(MenuWidgetsTest, SparklesWanderInsideTheirAreaAndGoForGoodWithTheElement) {
  SceneObject* card =
      Spawn("{Canvas: {}, children: [{RectTransform: {anchor: top, size: [200, 100]}}]}")->Child(0);
  UISparkleSystemHandler::BedazzleRect(card);
  Vector2 previous(0);
  for (int life = 0; life < 10; ++life) {
    Wait(1.6);
    ASSERT_EQ(card->ChildCount(), 3);
    for (SceneObject* star : card->Children()) {
      // The 200 x 100 card less 15 on each side leaves 170 x 70, raised by 2.5. The y values are
      // negative because they are measured from the card's top edge.
      EXPECT_TRUE((Rect{{-85, -82.5}, {85, -12.5}}.Contains(star->LocalPosition())));
    }
    const Vector2 place = card->Child(0)->LocalPosition();
    // The exchange hands back the last place while storing the new one. The first round compares
    // with (0, 0), which lies outside the area and so can't match.
    EXPECT_NE(std::exchange(previous, place), place);
  }
  // Off and on again without a frame in between: even this short a break ends the sparkles for
  // good.
  card->SetActive(false);
  card->SetActive(true);
  Wait(2);
  EXPECT_EQ(card->ChildCount(), 0);
}

TEST_F(MenuWidgetsTest, OnlyALongSwipeCountsAndThePanelEasesBack) {
  SceneObject* panel = Spawn(R"({Canvas: {}, children: [{name: Panel, RectTransform: {},
    UI_SwipeHandler: {OnSwipeLeft: "Left:Destroy", OnSwipeRight: "Right:Destroy"},
    children: [{name: Left}, {name: Right}]}]})")
                           ->Child(0);
  Do("drag 0.3 0.5 0.55 0.5");
  // The panel follows the finger: 0.5 + (0.55 - 0.3) = 0.75 of the width. A quarter of the screen
  // is too short to count, so it eases back with both children kept.
  EXPECT_NEAR(panel->Position().x, 0.75 * Screen::Width(), 1);
  Wait(2);
  EXPECT_NEAR(panel->Position().x, 0.5 * Screen::Width(), 1);
  EXPECT_EQ(panel->ChildCount(), 2);
  // At 0.35 of the width the swipe counts. A finger moving right raises OnSwipeLeft, so Left is
  // the child that goes.
  Do("drag 0.3 0.5 0.65 0.5");
  RunFrames(2);
  EXPECT_FALSE(panel->Find("Left"));
  EXPECT_TRUE(panel->Find("Right"));
}

TEST_F(MenuWidgetsTest, ACardSlidesByWholeScreensAndACountUpEndsOnItsAmount) {
  SceneObject* page = Spawn(R"({Canvas: {}, children: [
    {use: Label, text: waiting, at: [1080, 0], SlidingCard: {}}]})");
  auto* card = page->GetComponentInChildren<SlidingCard>();
  Text* label = card->GetComponent<Text>();
  card->StartRoutine(CountUp({.label = label,
                              .from = 200,
                              .to = 1000,
                              .format = [](double amount) { return fmt::format("{}", amount); },
                              .delay = 0.5f}));
  card->MoveLeft(2);
  Wait(0.25);
  // Steps are whole screens of 1080 that add up even when the second comes 0.25 seconds after the
  // first: 1080 - 2 x 1080 + 1080 = 0.
  card->MoveRight(1);
  EXPECT_EQ(label->GetText(), "waiting");
  Wait(0.75);
  // One second has passed, of which 0.5 was the delay. Half a second into the count the label is
  // midway from 200 to 1000, at about 600.
  EXPECT_NEAR(std::stod(label->GetText()), 600, 20);
  Wait(1);
  EXPECT_EQ(label->GetText(), "1000");
  EXPECT_EQ(label->GetRectTransform()->AnchoredPosition(), Vector2(0));
}

TEST_F(MenuWidgetsTest, APricedButtonWorksFromExactlyItsPrice) {
  auto* button = Spawn("use: PriceButton")->GetComponent<Button>();
  // The new profile holds 50 premium, so 51 is just out of reach and 50 just within it.
  // FormatPrice equals the plain amount only when the price can be paid.
  for (const auto& [price, affordable] : {std::pair{51, false}, {50, true}}) {
    ShowPrice(button, nullptr, nullptr, Currency::Premium, price);
    EXPECT_EQ(button->IsInteractable(), affordable);
    EXPECT_EQ(FormatPrice(Currency::Premium, price) == FormatAmount(Currency::Premium, price),
              affordable);
  }
}

TEST_F(MenuWidgetsTest, TheSafeZoneKeepsClearOfBothInsets) {
  Device().screenSize = {2160, 3840};
  Device().safeInsetBottom = 40;
  Device().safeInsetTop = 80;
  auto* rect = RectTransform::Of(Spawn("{Canvas: {}, children: [{SafeZoner: {}}]}")->Child(0));
  // At 2160 pixels wide, two screen pixels make one reference pixel: 40 at the bottom become 20,
  // and 80 at the top become -40, negative because the upper edge moves inwards.
  EXPECT_EQ(rect->OffsetMin(), Vector2(0, 20));
  EXPECT_EQ(rect->OffsetMax(), Vector2(0, -40));
}

TEST_F(MenuWidgetsTest, TheDamageFlashPeaksClearsAndNeverTakesATouch) {
  Spawn("{Canvas: {sortingOrder: -99}, name: Under, Button: {}}");
  ScreenEffector::HitFlash();
  const Image* flash = FindInScene<ScreenEffector>()->Object()->GetComponentInChildren<Image>();
  RunFrames(1);
  EXPECT_GT(flash->GetColor().a, 0.7f);
  // Pressed while the flash still covers the button, so this fails if the flash catches touches.
  Do("press Under");
  RunFrames(4);
  EXPECT_EQ(flash->GetColor().a, 0);
}

TEST_F(MenuWidgetsTest, FontSizeFollowsTheLanguageAndMexicoFallsBackOnSpain) {
  const Text* text = Spawn(R"({use: Label, term: Kit/OK,
    UI_FontSizeByLanguage: {spanishSize: 41, japeneseSize: 25}})")
                         ->GetComponent<Text>();
  // The label exists before the language changes, so its size must follow at once. German has no
  // size of its own here and gets 30.
  for (const auto& [code, size] : {std::pair{"es-MX", 41}, {"ja", 25}, {"de", 30}}) {
    Localization::SetLanguage(code);
    EXPECT_EQ(text->FontSize(), size) << code;
  }
}

}  // namespace
}  // namespace tg
