// The fixture of every test that needs the engine: the real bundles, a virtual clock, an empty data
// folder and an empty scene. The game's access points are static, so each case needs its own
// process, as ctest gives it. An error that is logged and not taken fails the test.
#pragma once

#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "playtest/playtest.h"
#include "support/screen_state.h"
#include "support/temporary_folder.h"

namespace tg {

class EngineTest : public testing::Test {
 public:
  // Adds assets written as in a content file, checked as the bake checks them. They may use, refer
  // to or replace the real ones.
  static void AddContent(const std::string& yaml);

 protected:
  EngineTest();
  ~EngineTest() override;

  // Instantiates one object, written as a template's root.
  static SceneObject* Spawn(const std::string& yaml);

  static void RunFrames(int count);
  static void Wait(double seconds) { Playtest::Wait(seconds); }
  // Runs a playtest command, and fails the test unless it answers "ok".
  static Json Do(const std::string& command);
  static void Play(std::initializer_list<std::string> commands) {
    for (const std::string& command : commands) Do(command);
  }
  // Leaves time for the page to settle.
  static void Press(const std::string& name) { Play({"press " + name, "wait 0.6"}); }
  static bool CanPress(const std::string& name) {
    return !FindControl(Do("state"), name).is_null();
  }
  static std::vector<std::string> Controls() { return ControlsOf(Do("state")); }
  static double Balance(const char* currency) { return Do("state")[currency]; }
  static std::vector<std::string> Texts() { return TextsOf(Do("state")); }

  static std::vector<std::string> TakeErrors() { return Playtest::TakeProblems(); }
  // Everything logged so far, at any level.
  const std::vector<std::string>& Logged() const { return logged; }

  TemporaryFolder dataFolder;

 private:
  std::vector<std::string> logged;
  LogListener listener;
};

// The whole game in this process, started but before its first frame: begin with Do("boot").
class GameTest : public EngineTest {
 protected:
  GameTest();
};

}  // namespace tg
