/*
 * Picks one act by weight and sends it to the session as commands. Targets come from the session's
 * state as of its last look, so several commands in one act aim at the same, perhaps outdated,
 * screen. Choices are drawn from the one random stream, in an order that must stay fixed for a
 * seed to play the same again. The counts of touches live in the tally and steer later choices
 * towards neglected controls.
 */
#include "monkey/finger.h"

#include "monkey/session.h"

namespace tg {
namespace {

class Finger {
 public:
  Finger(Session& session, RandomStream& random, Tally& tally)
      : session(session), random(random), uses(tally.pressed) {}

  void Act() {
    struct Act {
      void (Finger::*perform)();
      int inMenus, whileRolling;  // Weights.
    };
    constexpr Act kActs[] = {
        {&Finger::UseControl, 110, 3},  {&Finger::DoubleTap, 12, 1}, {&Finger::TapTwo, 12, 1},
        {&Finger::TapAnywhere, 10, 10}, {&Finger::Drag, 18, 25},     {&Finger::Hold, 5, 10},
        {&Finger::Back, 8, 2},          {&Finger::Leave, 4, 1},      {&Finger::Meddle, 3, 1},
        {&Finger::Gift, 3, 0},          {&Finger::Type, 1, 0},       {&Finger::Autoplay, 0, 25},
        {&Finger::Idle, 6, 3}};
    // A pointer to the member that holds the weights for the present situation, so that one loop
    // serves both.
    const auto weight = session.IsRolling() ? &Act::whileRolling : &Act::inMenus;
    int total = 0;
    for (const Act& act : kActs) total += act.*weight;
    int draw = random.Range(0, total);
    // Each act takes its weight off the draw until it falls below zero. In menus a draw of 125
    // goes to 15, 3 and then -9, which picks TapTwo. A weight of 0 can never bring it below zero.
    for (const Act& act : kActs) {
      if ((draw -= act.*weight) < 0) return (this->*act.perform)();
    }
  }

 private:
  std::string Anywhere() {
    // Drawn in a statement of its own, because the order in which a call's arguments are evaluated
    // is not fixed.
    const float x = random.Value();
    return fmt::format("{:.3f} {:.3f}", x, random.Value());
  }

  // The less used of two, so that the rare ones get their turn.
  const Json* AnyControl() {
    // The result points into the session's state, and is good until the next look replaces that.
    // Of two controls touched 40 times and twice, the second is taken; on a tie, the first drawn.
    const Json& controls = session.State()["controls"];
    if (controls.empty()) return nullptr;
    const Json& one = PickOne(controls, random);
    const Json& other = PickOne(controls, random);
    return uses[one["name"]] <= uses[other["name"]] ? &one : &other;
  }

  std::string OnAControl() {
    const Json* control = AnyControl();
    if (!control) return Anywhere();
    return (*control)["x"].dump() + " " + (*control)["y"].dump();
  }

  void UseControl() {
    const Json* control = AnyControl();
    if (!control) return Drag();
    if ((*control)["kind"] == "tap") return session.Tap(*control);
    // Counted here because the session counts only its taps.
    ++uses[(*control)["name"]];
    session.Do("drag {} {} {}", (*control)["x"].dump(), (*control)["y"].dump(), Anywhere());
  }

  void DoubleTap() {
    const std::string point = OnAControl();
    // Range leaves out its upper end, so this makes two to four taps, all at the same point.
    for (int taps = random.Range(2, 5); taps > 0; --taps) session.Do("tap " + point);
  }

  // The second lands before the screen has answered the first.
  void TapTwo() {
    session.Do("tap " + OnAControl());
    session.Do(random.Value() < 0.25f ? "back" : "tap " + OnAControl());
  }

  void TapAnywhere() { session.Do("tap " + Anywhere()); }

  void Drag() {
    const std::string from = Anywhere(), to = Anywhere();
    session.Do("drag {} {} {:.2f}", from, to, random.Range(0.02f, 0.6f));
  }

  void Hold() {
    // Going back or leaving may happen while the finger is still down, before it is lifted at the
    // end.
    session.Do("down " + (session.IsRolling() ? Anywhere() : OnAControl()));
    session.Do("wait {:.2f}", random.Range(0.1f, 1.5f));
    if (random.Value() < 0.15f) Back();
    if (random.Value() < 0.1f) Leave();
    session.Do("up");
  }

  void Back() { session.Do("back"); }
  void Leave() { session.Do("away {}", RandomAbsence(random)); }
  void Meddle() { MeddleWithAService(session, random); }
  void Idle() { session.Do("wait {}", random.Range(2, 12)); }

  void Type() {
    constexpr const char* kTexts[] = {"7", "-3", "99999999999999999999", "<b>{0}", "りんご"};
    session.Do("type {}", PickOne(kTexts, random));
  }

  void Gift() {
    struct Gift {
      const char* currency;
      float mostDigits;
    };
    constexpr Gift kGifts[] = {{"money", 13}, {"scrap", 5.5f}, {"premium", 3.5f}};
    if (!session.IsAtMainMenu()) return;
    for (const auto& [currency, mostDigits] : kGifts) {
      // The exponent is drawn evenly, so small gifts are as likely as huge ones: 0 gives 1, and
      // 5.5 gives 316228.
      session.Do("give {} {:.0f}", currency, std::pow(10, random.Range(0.0f, mostDigits)));
    }
  }

  void Autoplay() {
    const char* goal = random.Value() < 0.6f ? "sell" : "survive";
    session.Do("autoplay {} {}", random.Range(1, 12), goal);
  }

  Session& session;
  RandomStream& random;
  std::map<std::string, int>& uses;
};

}  // namespace

void DoSomething(Session& session, RandomStream& random, Tally& tally) {
  constexpr double kPauses[] = {0, 0, 0.05, 0.15, 0.3, 0.6, 1.2, 2.5, 5};
  Finger(session, random, tally).Act();
  if (const double pause = PickOne(kPauses, random); pause > 0) session.Do("wait {}", pause);
}

void MeddleWithAService(Session& session, RandomStream& random) {
  constexpr const char* kServices[] = {"ads",         "store",  "signin", "cloud",
                                       "leaderboard", "region", "push"};
  // Repeated entries are weights: three times in five the service works.
  constexpr const char* kModes[] = {"ok", "ok", "ok", "fail", "silent"};
  const char* service = PickOne(kServices, random);
  // Goes through SetService rather than a plain command, so that the session remembers which
  // services failed and excuses their reports.
  session.SetService(service, PickOne(kModes, random));
}

long RandomAbsence(RandomStream& random) {
  // Drawn by magnitude: 3.5 gives 3162 seconds, about 53 minutes, and 6.3 about 23 days. The least
  // is one second, so the result is never 0.
  const long seconds = std::lround(std::pow(10, random.Range(0.0f, 6.3f)));
  return random.Value() < 0.2f ? -seconds : seconds;
}

}  // namespace tg
