/*
 * Shows that a player is never stuck, by reaching the main menu and then a run from wherever the
 * session stands. Each step looks at the screen, tests the goal, and otherwise presses the most
 * wanted control that is showing. The lists of names hold that order of preference, and which one
 * applies depends on whether a lesson, a run or a menu is on. Running out of steps is a fault.
 */
#include "monkey/way_out.h"

#include "engine/base/random.h"
#include "monkey/session.h"

namespace tg {
namespace {

using Names = std::vector<std::string_view>;

// With half a second of waiting after each step, this allows at least 750 seconds of game time.
constexpr int kMostSteps = 1500;
constexpr float kChanceOfAWhim = 0.05f;  // It gets the finger out of a circle of sensible choices.

constexpr float kChanceOfTurningBack = 0.7f;  // The first plots are the planted ones.

// Controls by name, the most wanted first.
const Names kAnswers{"OK",   "Thanks", "No Thanks", "Dismiss",     "Postpone", "ACCEPT_BUTTON",
                     "Skip", "Got It", "Launch",    "Free Revive", "Close"};
const Names kInALesson{"Cancel",    "Resume", "Premium Boost", "Sell", "Collect",
                       "Continue",  "Roll",   "Play",          "Buy",  "Upgrade",
                       "InstaGrow", "Back",   "Compost"};
// Pause comes last, as it only opens the way to the others.
const Names kOutOfARun{"Confirm", "Sell",   "Collect", "Continue",
                       "Compost", "Resume", "Back",    "Pause"};
const Names kToTheMainMenu{"Cancel", "Resume", "Back", "Continue", "Take", "Roll"};
// Step knows this goal by the address of the list, so a copy of it would not search the orchard.
const Names kToARun{"Cancel", "Resume", "Roll", "Continue", "Play", "Orchard", "Back"};

class WayOut {
 public:
  WayOut(Session& session, RandomStream& random) : session(session), random(random) {}

  void Reach(const char* goal, bool (Session::*isReached)() const, const Names& inMenus) {
    for (int step = 0; step < kMostSteps; ++step) {
      // The goal is tested on what the last look saw, so the look must come first.
      session.Look();
      if ((session.*isReached)()) return;
      Step(inMenus);
      session.Do("wait 0.5");
    }
    throw Fault(fmt::format("no way to {} from {}", goal, session.State().dump()));
  }

 private:
  void Step(const Names& inMenus) {
    const Json& state = session.State();
    // The test for controls comes first, as there is nothing to draw from an empty list.
    if (!state["controls"].empty() && random.Value() < kChanceOfAWhim) {
      return session.Tap(state["controls"][random.Range(0, int(state["controls"].size()))]);
    }
    // Answers go before all else, whether a lesson, a run or a menu is on.
    if (Press(kAnswers)) return;
    if (state["tutorial"] == true) return FollowLesson();
    if (state["run"].is_object()) {
      if (!Press(kOutOfARun)) Roll();
    } else if (&inMenus != &kToARun || !SearchOrchard()) {
      Press(inMenus);
    }
  }

  // The orchard opens where it was left, which may be at a bare tree or an empty plot. A tree that
  // grows on is grown at once: the monkey's clock may stand still.
  bool SearchOrchard() {
    const Json& menus = session.State()["menus"];
    // Only the last menu counts. False sends Step on to the list of the goal.
    if (menus.empty() || menus.back() != "OrchardMenu") return false;
    if (PickFruit() || Press({"Cancel", "Roll", "Continue", "InstaGrow"})) return true;
    // Turns to another plot only when this one offers nothing to press.
    return Press({random.Value() < kChanceOfTurningBack ? "Previous" : "Next"});
  }

  void FollowLesson() {
    // Gestures are for lessons in which no known control is showing.
    if (PickFruit() || Press(kInALesson)) return;
    if (session.State()["lesson"] == "Jump") {
      for (const char* command : {"down 0.7 0.2", "wait 1.2", "up"}) session.Do(command);
    } else {
      session.Do("drag 0.7 0.15 0.7 0.4 0.15");
    }
  }

  void Roll() {
    // A run that is paused, over or loading gets no command; the next step looks again.
    if (session.IsRolling()) session.Do("autoplay 5 sell");
  }

  bool PickFruit() {
    const Json* bubble = session.Find("Fruit Bubble");
    if (!bubble) return false;
    const double x = (*bubble)["x"], y = (*bubble)["y"];
    // Drags the bubble to a y that is 0.2 less, from 0.7 to 0.500 for example, at the same x.
    session.Do("drag {} {} {} {:.3f}", x, y, x, y - 0.2);
    return true;
  }

  bool Press(const Names& names) {
    // The order of the names decides, not that of the controls: with Back and Resume both showing,
    // kToTheMainMenu presses Resume.
    for (const std::string_view name : names) {
      if (const Json* control = session.Find(name)) {
        session.Tap(*control);
        return true;
      }
    }
    return false;
  }

  Session& session;
  RandomStream& random;
};

}  // namespace

void ProveWayOut(Session& session, RandomStream& random) {
  // The order matters: the second search starts at the main menu, and leaves the session in a
  // rolling run.
  WayOut way(session, random);
  way.Reach("the main menu", &Session::IsAtMainMenu, kToTheMainMenu);
  way.Reach("a run", &Session::IsRolling, kToARun);
}

}  // namespace tg
