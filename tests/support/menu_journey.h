// The fixture of journeys that start at the main menu, as a player who has had the lessons.
#pragma once

#include "support/engine_test.h"

namespace tg {

class MenuJourney : public GameTest {
 protected:
  MenuJourney() {
    Do("boot");
    Do("skip-tutorials");
    Wait(1);
  }

  static bool CanPress(const std::string& name) {
    const Json controls = Do("state")["controls"];
    return std::ranges::any_of(controls,
                               [&](const Json& control) { return control["name"] == name; });
  }
  static std::vector<std::string> Texts() { return Do("state")["texts"]; }
  // Each leaves time for the page to settle.
  static void Press(const std::string& name) {
    Do("press " + name);
    Wait(0.6);
  }
  static void Back() {
    Do("back");
    Wait(0.6);
  }
  // Turns the mountain until the landmark is in reach, and taps it.
  static void Visit(const std::string& landmark) {
    for (int turns = 0; turns < 12 && !CanPress(landmark); ++turns) {
      Do("drag 0.7 0.5 0.5 0.5");
      Wait(1);
    }
    Press(landmark);
  }
};

}  // namespace tg
