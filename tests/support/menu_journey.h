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

  static void Back() { Play({"back", "wait 0.6"}); }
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
