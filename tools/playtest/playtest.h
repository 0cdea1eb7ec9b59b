// The real game under a scripted finger and a virtual clock. There is one per process.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/base/math.h"
#include "engine/host/engine.h"

namespace tg {

struct Pixels;

using Json = nlohmann::json;

struct PlaytestOptions {
  EngineOptions engine{.language = "en"};
  glm::ivec2 size{540, 960};
  std::string utc = "2030-01-31T12:00:00";
  bool window = false;
};

// A command throws this to answer {"ok":false}.
struct CommandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The words that follow a command. Taking one that is missing or malformed throws CommandError.
class Arguments {
 public:
  explicit Arguments(std::string_view text) : rest(text) {}

  bool IsEmpty() const;
  std::string Word();
  double Number();
  // Two numbers.
  Vector2 Point();
  // All that is left, blanks included.
  std::string Rest();

 private:
  std::string_view rest;
};

class Playtest {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  // Starts the engine, but not the game. False, with an error logged, if it cannot.
  static bool Start(const PlaytestOptions& options);
  static void Stop();
  static Json Execute(const std::string& line);

  static void RunFrame();
  // In frames that were run; time away does not count.
  static double SecondsPlayed();
  static void Wait(double seconds);
  // False if the condition still does not hold after `mostSeconds`.
  static bool WaitUntil(const std::function<bool()>& condition, double mostSeconds);
  // In fractions of the screen from the bottom left. Each runs one frame.
  static void Down(Vector2 point);
  static void Move(Vector2 point);
  static void Up();
  static void Tap(Vector2 point);
  // Opens an offscreen window unless one is open. Throws CommandError if it cannot.
  static void EnsureWindow();
  // Whether each frame is drawn, as in a window of the game, or only when a screenshot asks.
  static void DrawEveryFrame(bool draws);
  // Draws the screen, with smooth edges as a phone would.
  static Pixels Screenshot();
  // Logged errors since the last call.
  static std::vector<std::string> TakeProblems();
};

// A static one of these adds a command. It may put more fields into the answer.
struct PlaytestCommand {
  PlaytestCommand(const char* name, std::function<void(Arguments&, Json& answer)> run);
};

// A static one of these adds fields to the answer of `state`.
struct PlaytestReport {
  explicit PlaytestReport(std::function<void(Json& state)> report);
};

}  // namespace tg
