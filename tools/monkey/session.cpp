#include "monkey/session.h"

#include <fmt/format.h>

#include "game/core/scene_handler.h"

namespace tg {
namespace {

// What may be gained between two arrivals at the main menu: trees that were planted, pools and
// assets that were loaded on first use.
constexpr long kObjectAllowance = 400;
constexpr long kHeapAllowance = 40 << 20;

// The errors with which the game rightly reports a service that was made to fail.
struct FailureReport {
  const char* service;
  const char* start;
};
constexpr FailureReport kFailureReports[] = {
    {"push", "Could not resolve all push messaging dependencies"}};

}  // namespace

Session::Session(const std::string& dataFolder, const std::vector<std::string>& options,
                 std::string& script, Tally& tally)
    : game(dataFolder, options), script(script), tally(tally) {
  script += fmt::format("\"$playtest\" --data \"$data\" {} <<'END'\n", fmt::join(options, " "));
}

Session::~Session() {
  script += "END\n";
  tally.seconds += SecondsPlayed();
}

Json Session::Do(const std::string& command) {
  script += command + "\n";
  Json answer = game.Try(command);
  if (answer.value("error", "") == "the game has quit") throw GameHasQuit();
  if (answer["ok"] == false) throw Fault(command + ": " + answer["error"].get<std::string>());
  return answer;
}

void Session::Look() {
  state = Do("state");
  vitals = game.Try("vitals");
  for (const std::string problem : state["problems"]) {
    if (!IsReportOfMeddling(problem)) throw Fault("logged: " + problem);
  }
  for (const char* currency : {"money", "scrap", "premium"}) {
    // JSON has null for what is not a number.
    if (!state[currency].is_number() || state[currency] < 0) {
      throw Fault(fmt::format("{} is {}", currency, state[currency].dump()));
    }
  }
  NoteScreens();
  CheckForLeaks();
  CheckProgress();
}

void Session::ExpectProgress(Json expected, Json copies) {
  progress = std::move(expected);
  copiesAtStart = std::move(copies);
  isProgressChecked = false;
}

void Session::Quit() {
  ++tally.counts["orderly quits"];
  if (!game.Quit()) throw Fault("the game ended badly");
}

void Session::Kill() {
  ++tally.counts["kills"];
  script += "kill\n";
  game.Kill();
}

void Session::Tap(const Json& control) {
  ++tally.pressed[control["name"]];
  Do("tap {} {}", control["x"].dump(), control["y"].dump());
}

void Session::SetService(const std::string& service, const std::string& mode) {
  if (mode == "fail") failedServices.insert(service);
  Do("service {} {}", service, mode);
}

void Session::Draw() {
  ++tally.counts["drawn frames"];
  Do("draw");
}

const Json* Session::Find(std::string_view controlName) const {
  for (const Json& control : state["controls"]) {
    if (control["name"] == controlName) return &control;
  }
  return nullptr;
}

bool Session::IsAtMainMenu() const {
  return state["scene"] == SceneHandler::Scenes::MAINMENU && state["loading"] == false &&
         state["tutorial"] == false && Find("Settings") && Find("Orchard");
}

bool Session::IsRolling() const {
  return state["run"].is_object() && state["run"]["dead"] == false && state["paused"] == false &&
         state["loading"] == false;
}

bool Session::IsReportOfMeddling(std::string_view problem) const {
  return std::ranges::any_of(kFailureReports, [&](const FailureReport& report) {
    return failedServices.contains(report.service) && problem.starts_with(report.start);
  });
}

void Session::NoteScreens() {
  ++tally.screens[state["scene"]];
  for (const Json& menu : state["menus"]) ++tally.screens[menu];
  if (state["tutorial"] == true) ++tally.screens["Lesson " + state["lesson"].get<std::string>()];
}

// A change that the game has acknowledged must come back whatever the clock, the cloud or a kill
// did. Since the currencies are saved at every change, a later start shows them as they were.
void Session::CheckProgress() {
  if (!IsLoaded()) return;
  const Json now = {
      {"money", state["money"]}, {"scrap", state["scrap"]}, {"premium", state["premium"]}};
  if (!std::exchange(isProgressChecked, true)) {
    if (!progress.is_null() && now != progress) {
      throw Fault(fmt::format("the start went back from {} to {}; the copies were {}",
                              progress.dump(), now.dump(), copiesAtStart.dump()));
    }
    ++tally.counts[IsSignedIn() ? "starts signed in" : "starts signed out"];
    NoteCopies(now);
  }
  progress = state["tutorial"] == true ? Json() : now;
}

// The starts at which the cloud copy bore a later date but other currencies than the local one, as
// it does after a clock was set back: a load that went by the dates alone would lose progress.
void Session::NoteCopies(const Json& loaded) {
  const Json& local = copiesAtStart["local"];
  const Json& cloud = copiesAtStart["cloud"];
  if (local.is_null() || cloud.is_null() || !(cloud["date"] > local["date"])) return;
  const auto currencies = [](const Json& copy) {
    return Json{{"money", copy["money"]}, {"scrap", copy["scrap"]}, {"premium", copy["premium"]}};
  };
  if (currencies(cloud) == currencies(local)) return;
  const bool isRead = IsSignedIn();
  ++tally.counts[isRead ? "starts signed in with a later-dated cloud copy of other currencies"
                        : "starts signed out with a later-dated cloud copy of other currencies"];
  if (isRead && loaded == currencies(local))
    ++tally.counts["of those, starts that kept the local copy"];
}

// Each arrival finds the scene freshly built, so whatever has grown was left by earlier ones.
void Session::CheckForLeaks() {
  if (state["run"].is_object()) hasLeftMainScene = true;
  if (state["scene"] != SceneHandler::Scenes::MAINMENU || !std::exchange(hasLeftMainScene, false)) {
    return;
  }
  const auto check = [](const char* what, long now, std::optional<long>& first, long allowance,
                        long& most) {
    if (!first) first = now;
    most = std::max(most, now - *first);
    if (now - *first > allowance)
      throw Fault(fmt::format("{} grew from {} to {}", what, *first, now));
  };
  ++tally.counts["leak checks"];
  check("the objects", state["objects"], firstObjects, kObjectAllowance, tally.mostObjectsGained);
  // The graphics driver's caches would drown the game's own figure.
  if (vitals.value("canDraw", true)) return;
  check("the heap", vitals.value("heap", 0L), firstHeap, kHeapAllowance, tally.mostHeapGained);
}

}  // namespace tg
