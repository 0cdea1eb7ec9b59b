// One start of the game under watch: every command goes into the script, and every look at the
// screen checks what must always hold.
#pragma once

#include <map>
#include <optional>
#include <set>

#include "playtest/playtest_process.h"

namespace tg {

// Something that must never happen to a player.
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The finger said yes to "Quit?".
struct GameHasQuit {};

// What the monkey did, over all its profiles.
struct Tally {
  double seconds = 0;
  std::map<std::string, int> counts;
  std::map<std::string, int> screens;  // Looks at each scene, menu and lesson.
  std::map<std::string, int> pressed;  // Touches of each control.
  long mostObjectsGained = 0;
  long mostHeapGained = 0;
};

class Session {
 public:
  // `script` grows by shell lines that do the same again.
  Session(const std::string& dataFolder, const std::vector<std::string>& options,
          std::string& script, Tally& tally);
  ~Session();

  // These throw a Fault, or GameHasQuit.
  Json Do(const std::string& command);
  void Look();
  void Quit();
  void Kill();

  template <typename... Values>
  void Do(fmt::format_string<Values...> command,
          Values&&... values) requires(sizeof...(Values) > 0) {
    Do(fmt::format(command, std::forward<Values>(values)...));
  }
  void Tap(const Json& control);
  void SetService(const std::string& service, const std::string& mode);
  void Draw();

  // At the first look with the profile loaded, throws a Fault unless it holds the currencies that
  // the last session left, or null for none that must come back. `copies` is the answer of
  // `saves` before the load.
  void ExpectProgress(Json progress, Json copies);
  // The currencies as of the last look, or as the session found them; null while a tutorial, which
  // saves nothing, runs.
  const Json& Progress() const { return progress; }

  // As of the last look.
  const Json& State() const { return state; }
  const Json* Find(std::string_view controlName) const;
  bool IsAtMainMenu() const;
  bool IsLoaded() const { return vitals.value("loaded", false); }
  bool IsSignedIn() const { return vitals.value("signedIn", false); }
  bool IsRolling() const;
  double SecondsPlayed() const { return vitals.value("played", 0.0); }
  long Utc() const { return vitals["utc"]; }

 private:
  bool IsReportOfMeddling(std::string_view problem) const;
  void NoteScreens();
  void CheckForLeaks();
  void CheckProgress();
  void NoteCopies(const Json& loaded);

  PlaytestProcess game;
  std::string& script;
  Tally& tally;
  Json state;
  Json vitals = Json::object();
  std::set<std::string> failedServices;
  Json progress;
  Json copiesAtStart;
  bool isProgressChecked = true;
  bool hasLeftMainScene = false;
  std::optional<long> firstObjects;
  std::optional<long> firstHeap;
};

}  // namespace tg
