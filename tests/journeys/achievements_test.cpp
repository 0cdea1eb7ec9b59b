// Each achievement, earned where a player earns it.
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/core/asset_loader.h"
#include "game/core/date_time_utilities.h"
#include "game/profile/fruit/fruit.h"
#include "game/profile/fruit/fruit_stats_profile.h"
#include "game/profile/player_profile_handler.h"
#include "game/run/player_score_tracker.h"
#include "game/services/achievement_profile.h"
#include "playtest/run_commands.h"
#include "playtest/track_commands.h"
#include "support/menu_journey.h"

namespace tg {
namespace {

using enum AchievementTypes;
using Profile = PlayerProfileHandler;

// The achievement must come with `deed`, and not before.
struct Feat {
  // The approach and the deed are plain function pointers, so the lambdas given for them can't
  // capture anything.
  AchievementTypes achievement;
  void (*approach)();
  void (*deed)();
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter, so it
// must stay in Feat's namespace.
void PrintTo(const Feat& feat, std::ostream* out) { *out << AchievementId(feat.achievement); }

// Where the visible graphics of the objects that `matches` lie on the screen.
std::vector<Rect> VisibleGraphics(const std::function<bool(const SceneObject&)>& matches) {
  std::vector<Rect> found;
  for (const Canvas* canvas : Canvas::Roots()) {
    if (!canvas->IsShown()) continue;
    canvas->Visit([&](UiElement& element, const Inherited& inherited) {
      const auto* graphic = dynamic_cast<const Graphic*>(&element);
      // The tint inherited from the parents is multiplied by the graphic's own alpha, so an opaque
      // image under a faded-out parent counts as invisible.
      if (!graphic || inherited.tint.a * graphic->GetColor().a <= 0) return;
      if (matches(*element.Object())) found.push_back(element.GetRectTransform()->ScreenRect());
    });
  }
  return found;
}

bool Overlap(const Rect& a, const Rect& b) {
  // Strict comparisons, so rectangles that merely touch don't overlap: heights of 840 to 900 and
  // 900 to 960 are fine together.
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool IsNamed(const SceneObject* object, std::string_view name) {
  // Null is allowed because callers pass Parent(), which may be missing.
  return object && object->Name() == name;
}

// Runs one test for each Feat. The approach brings the player to the brink through the menus or a
// run, and the deed is the last step. The static helpers below are the shared vocabulary for both;
// a deed goes on from the screen where its approach stopped.
class AchievementJourney : public MenuJourney, public testing::WithParamInterface<Feat> {
 public:
  static std::vector<Feat> Feats() {
    return {
        {FirstLegendary, [] { Plant("Ultimate Tree", 5); }, PickFirstFruit},
        {FirstDollar, [] { BringToMarket(10); }, [] { Press("Sell"); }},
        {PlantTieredTree, [] { Plant("Peach Pagoda", 1); }, [] { Swap("Banana Palm", 1); }},
        {UpgradeCannon,
         [] {
           // Stops at the prompt, before anything is bought. The Confirm in the deed completes the
           // purchase.
           PressAll({"Cannon", "Upgrade"});
         },
         [] { Press("Confirm"); }},
        {BuildTractor, [] { Build("Gliders", 1); }, [] { Build("Cars", 1); }},
        {OneMillionMeters, StartJustShortOfAMillionMeters, [] { Do("autoplay 10"); }},
        {FiftyFruit, DiscoverFortyNineAndGrowAnApple, PickFirstFruit},
        {UltimateTree, [] { Plant("Alien Sprout", 5); }, [] { Swap("Ultimate Tree", 0); }},
        {OneBillionDollars, [] { BringToMarket(1e9); }, [] { Press("Sell"); }},
        {FlyInUFO, [] { Build("Gliders", 4); }, [] { Board("UFO"); }},
        {RollCow, [] { StartRun(1, "Abducted Cow"); }, [] { Do("autoplay 9"); }},
        {WatchCredits, [] { Press("Settings"); }, [] { Press("Credits"); }},
        {SocialMediaShare, [] { BringToMarket(10); }, [] { Press("Share"); }},
        {BailOutAirborne, BoardTheCropDuster, JumpOff},
        {DieAtMarket, RollToAFarMarket, [] { Do("splat"); }},
    };
  }

 protected:
  static void PressAll(std::initializer_list<std::string> names) {
    for (const std::string& name : names) Press(name);
  }
  // Stops dragging as soon as the control can be pressed, and returns quietly after six tries, so
  // a missing control shows up only in the press that follows. The wait lets the list come to
  // rest.
  static void ScrollTo(const std::string& name) {
    for (int drags = 0; drags < 6 && !CanPress(name); ++drags) {
      Do("drag 0.5 0.3 0.5 0.55 0.5");
      Wait(1);
    }
  }
  // Expects the orchard to be open. The count is of further tiers, not of tiers in total: after
  // Plant("Alien Sprout", 5), the Ultimate Tree needs 0 more.
  static void Swap(const std::string& tree, int tiersToUnlock) {
    Press("Swap");
    for (int tier = 0; tier < tiersToUnlock; ++tier) {
      ScrollTo("Unlock");
      Press("Unlock");
    }
    ScrollTo(tree);
    PressAll({tree, "Confirm"});
  }
  static void Plant(const std::string& tree, int tiersToUnlock) {
    Press("Orchard");
    Swap(tree, tiersToUnlock);
  }
  static void PickFirstFruit() {
    Wait(1);
    // The answer gets a name in the loop's head because the loop walks over a part of it; looping
    // over a part of a temporary would leave a dangling reference.
    for (const Json state = Do("state"); const Json& control : state["controls"]) {
      if (control["name"] != "Fruit Bubble") continue;
      const double x = control["x"], y = control["y"];
      Do(fmt::format("drag {} {} {} {}", x, y, x, y - 0.2));
      // Only the first bubble is picked. With none on the screen the method does nothing, and the
      // test fails later for want of the achievement.
      return;
    }
  }
  static void DiscoverFortyNineAndGrowAnApple() {
    for (const Json answer = Do("fruits"); const Json& kind : answer["fruits"]) {
      // Checked before each discovery, so the count stops at exactly 49. Apple is skipped so that
      // the apple picked by the deed is the fiftieth kind.
      if (Profile::GetPlayerProfile_FruitStats().GetTotalFruitDiscovered() == 49) break;
      if (kind["name"] != "Apple") Do("discover " + kind["name"].get<std::string>());
    }
    PressAll({"Orchard", "InstaGrow"});
  }

  static void BringToMarket(double value) {
    Fruit apple(AssetLoader::GetFruitDefinition("Apple"), DateTimeUtilities::GetDateTime());
    // The value is set by hand, so one fruit can be worth exactly the sum that the sale has to
    // reach.
    apple.SetValue(value);
    StartRun(apple);
    Do("warp 6.6 100 Market On The Right");
    Wait(3);
  }
  static void StartJustShortOfAMillionMeters() {
    Do("discover Apple");
    // 100 meters short of a million, to be covered by the deed's autoplay. It is set before the
    // run starts so that the run adds to it.
    Profile::GetPlayerProfile_FruitStats().GetStats(FruitTypes::Apple).metersTravelled = 999'900;
    StartRun(1, "Apple");
  }
  static void RollToAFarMarket() {
    StartRun(1, "Apple");
    while (PlayerScoreTracker::GetDistanceTravelled() < 7500) RollOnTo("");
    Do("warp 0 40 Market");
    Wait(0.2);
  }

  static void Build(const std::string& page, int mounts) {
    Visit("Garage");
    Press(page);
    // Each step moves on to the next mount and unlocks it, so mounts are bought in page order: two
    // steps on the gliders before boarding the Crop Duster, four before the UFO.
    for (int mount = 0; mount < mounts; ++mount) PressAll({"Next", "Unlock"});
    Back();
    // Two steps back, one out of the page and one out of the garage, so that another Build or a
    // run can follow.
    Back();
  }
  static void Board(const std::string& name) {
    StartRun(1, "Apple");
    RollIntoMount(name);
    Wait(1.2);
  }
  static void BoardTheCropDuster() {
    Build("Gliders", 2);
    Board("Crop Duster");
  }
  static void JumpOff() {
    // A touch held for a second and then let go, which is how a charged jump is made.
    for (const char* command : {"down 0.5 0.3", "wait 1", "up"}) Do(command);
  }
};

TEST_P(AchievementJourney, IsUnlockedByItsDeed) {
  const Feat feat = GetParam();
  const auto isUnlocked = [&] {
    return Profile::GetAchievementProfile().CheckAchievementStatus(feat.achievement);
  };
  // Given before the approach, which spends it on unlocks. It is more than a billion, so the check
  // after the approach also shows that merely holding money doesn't earn OneBillionDollars.
  Do("give money 1e10");
  Do("give scrap 20000");
  feat.approach();
  EXPECT_FALSE(isUnlocked());
  feat.deed();
  // The unlocking may take some frames to follow the deed, hence up to a second of patience.
  EXPECT_TRUE(Playtest::WaitUntil(isUnlocked, 1));

  Wait(0.5);  // The toast has settled, unless it came and went during a run.
  const std::vector<Rect> toasts = VisibleGraphics([](const SceneObject& object) {
    return IsNamed(&object, "Toast") && IsNamed(object.Parent(), "Local Toast");
  });
  const std::vector<Rect> titles = VisibleGraphics([](const SceneObject& object) {
    // Takes in the ribbon and its direct children, so the title's text counts as well as its
    // background.
    return IsNamed(&object, "Ribbon") || IsNamed(object.Parent(), "Ribbon");
  });
  // With no toast on the screen there is nothing to compare, and the loop passes.
  for (const Rect& toast : toasts) {
    for (const Rect& title : titles) EXPECT_FALSE(Overlap(toast, title)) << "A page's title";
  }
}

INSTANTIATE_TEST_SUITE_P(Achievements, AchievementJourney,
                         testing::ValuesIn(AchievementJourney::Feats()));

}  // namespace
}  // namespace tg
