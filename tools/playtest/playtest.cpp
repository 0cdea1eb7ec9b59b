/*
 * Turns lines of text into commands for the running game. Execute takes the first word of a line,
 * looks it up in a table and hands the remaining words to the function found there, which fills a
 * JSON answer or throws CommandError. The table, and the list of reports that `state` runs, are
 * filled by static objects in several files. Start must come first; after it the game moves on
 * only through RunFrame, on which waiting and the finger's methods are built.
 */
#include "playtest/playtest.h"

#include <ctime>

#include "engine/base/device.h"
#include "engine/base/files.h"
#include "engine/base/lasting.h"
#include "engine/base/strings.h"
#include "engine/host/window.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/app.h"
#include "engine/scene/scenes.h"

namespace tg {
namespace {

constexpr int kFinger = 0;

// Filled during static initialisation, whose order across files is open, so no command or report
// may count on another being there already.
Lasting<std::map<std::string, std::function<void(Arguments&, Json&)>>> commands;
Lasting<std::vector<std::function<void(Json&)>>> reports;
std::vector<std::string> problems;
std::optional<LogListener> problemListener;
bool drawsEveryFrame = false;
long framesRun = 0;

std::optional<UtcTime> ParseUtc(const std::string& text) {
  std::tm time{};
  const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &time);
  // strptime stops at the first character that its format does not cover, so the second test
  // refuses trailing text: "2030-01-31T12:00:00Z" fails on its Z.
  if (!end || *end) return std::nullopt;
  return UtcTime(std::chrono::seconds(timegm(&time)));
}

const PlaytestCommand kState("state", [](Arguments&, Json& state) {
  state["scene"] = Scenes::ActiveName();
  state["objects"] = Scenes::ObjectCount();
  for (const auto& report : *reports) report(state);
  // Taken last, so that errors logged by the reports are included. Taking empties the list, so an
  // error shows up in one answer only.
  state["problems"] = Playtest::TakeProblems();
});

const PlaytestCommand kShot("shot", [](Arguments& arguments, Json&) {
  const std::string path = arguments.Rest();
  if (!WriteFileAtomically(path, Playtest::Screenshot().ToPng(), Flush::No)) {
    throw CommandError("cannot write '" + path + "'");
  }
});

const PlaytestCommand kDraw("draw", [](Arguments&, Json&) { Playtest::Screenshot(); });

// What a frame costs: the triangles and draws in view, and the milliseconds that drawing takes.
const PlaytestCommand kDrawCost("draw-cost", [](Arguments&, Json& answer) {
  constexpr int kFrames = 10;
  const auto draw = [] {
    const DrawCounts counts = Renderer::DrawFrame();
    // Reading a pixel back makes the program wait for the finished frame; without it the clock
    // would measure little more than handing over the work.
    Renderer::ReadPixels(0, 0, 1, 1);
    return counts;
  };
  Playtest::EnsureWindow();
  // Drawn before the clock starts, which keeps the one-time work of a first frame out of the
  // average.
  const DrawCounts counts = draw();
  const auto start = std::chrono::steady_clock::now();
  for (int frame = 0; frame < kFrames; ++frame) draw();
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  answer["triangles"] = counts.triangles;
  answer["draws"] = counts.draws;
  answer["milliseconds"] = spent.count() / kFrames;
});

}  // namespace

bool Arguments::IsEmpty() const { return Trim(rest).empty(); }

std::string Arguments::Word() {
  if (IsEmpty()) throw CommandError("an argument is missing");
  rest = Trim(rest);
  // Without a blank, find gives npos and substr takes everything. "tap 0.5 0.2" gives "tap" and
  // leaves " 0.5 0.2", whose leading blank the next call trims.
  const std::string word(rest.substr(0, rest.find(' ')));
  rest.remove_prefix(word.size());
  return word;
}

double Arguments::Number() {
  const std::string word = Word();
  if (const std::optional<double> number = ParseNumber(word)) return *number;
  throw CommandError("'" + word + "' is no number");
}

Vector2 Arguments::Point() {
  const double x = Number();
  return {x, Number()};
}

std::string Arguments::Rest() {
  if (IsEmpty()) throw CommandError("an argument is missing");
  return std::string(Trim(std::exchange(rest, {})));
}

PlaytestCommand::PlaytestCommand(const char* name, std::function<void(Arguments&, Json&)> run) {
  // emplace keeps the first entry, so a second command of the same name is dropped without a word.
  commands->emplace(name, std::move(run));
}

PlaytestReport::PlaytestReport(std::function<void(Json&)> report) {
  reports->push_back(std::move(report));
}

bool Playtest::Start(const PlaytestOptions& options) {
  const std::optional<UtcTime> start = ParseUtc(options.utc);
  if (!start) {
    LogError("'{}' is no time; write one such as 2030-01-31T12:00:00", options.utc);
    return false;
  }
  Time::UseVirtualClock(*start);
  Device().screenSize = options.size;
  // Listens before the engine starts, so that errors during the start are gathered too.
  problemListener.emplace([](LogLevel level, const std::string& message) {
    if (level == LogLevel::Error) problems.push_back(message);
  });
  drawsEveryFrame = options.window;
  const bool started =
      Engine::Start(options.engine) &&
      (!options.window || Window::Open("Playtest", options.size, Window::Kind::Visible));
  if (started && options.window) Renderer::CompileShaders();
  return started;
}

void Playtest::Stop() {
  Engine::Stop();
  if (Window::IsOpen()) Window::Close();
  // Released last, so that errors logged while the engine stops still reach the list.
  problemListener.reset();
}

Json Playtest::Execute(const std::string& line) {
  try {
    Arguments arguments(line);
    const std::string name = arguments.Word();
    if (!commands->contains(name)) throw CommandError("unknown command '" + name + "'");
    if (App::IsQuitting()) throw CommandError("the game has quit");
    Json answer = {{"ok", true}};
    commands->at(name)(arguments, answer);
    return answer;
  } catch (const CommandError& error) {
    // A fresh object, so fields that the command had already written are lost. Other kinds of
    // exception pass through to the caller.
    return {{"ok", false}, {"error", error.what()}};
  }
}

void Playtest::RunFrame() {
  if (drawsEveryFrame) Window::PollEvents();
  Engine::RunFrame(kFrameSeconds);
  ++framesRun;
  if (drawsEveryFrame) {
    Engine::Draw();
    Window::Present();
  } else if (Renderer::IsFrameRequested()) {
    // This may have to open the offscreen window, so even a plain frame can throw CommandError.
    Screenshot();
  }
}

void Playtest::DrawEveryFrame(bool draws) { drawsEveryFrame = draws; }

double Playtest::SecondsPlayed() { return framesRun * kFrameSeconds; }

void Playtest::Wait(double seconds) { WaitUntil(&App::IsQuitting, seconds); }

bool Playtest::WaitUntil(const std::function<bool()>& condition, double mostSeconds) {
  // Half a second is 30 frames, with the condition tested before each and once more at the end.
  // 0.005 seconds rounds to no frames: one test and nothing run.
  for (long frames = std::lround(mostSeconds / kFrameSeconds); !condition(); --frames) {
    if (frames <= 0) return false;
    RunFrame();
  }
  return true;
}

void Playtest::Down(Vector2 point) {
  // On a screen of 540 by 960, the point (0.5, 0.25) becomes the pixel (270, 240).
  Input::FingerDown(kFinger, point * Screen::Size());
  RunFrame();
}

void Playtest::Move(Vector2 point) {
  Input::FingerMove(kFinger, point * Screen::Size());
  RunFrame();
}

void Playtest::Up() {
  Input::FingerUp(kFinger);
  RunFrame();
}

void Playtest::Tap(Vector2 point) {
  Down(point);
  Up();
}

Pixels Playtest::Screenshot() {
  EnsureWindow();
  Renderer::DrawFrame(Renderer::Edges::Smooth);
  return Renderer::ReadScreen();
}

void Playtest::EnsureWindow() {
  if (!Window::IsOpen() && !Window::Open("", Device().screenSize, Window::Kind::Offscreen)) {
    throw CommandError("there is no OpenGL ES 3.0 to draw with");
  }
}

std::vector<std::string> Playtest::TakeProblems() { return std::exchange(problems, {}); }

}  // namespace tg
