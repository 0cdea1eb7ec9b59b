// The first five seconds of every menu at 540 x 960, late in the game, when the pages are fullest.
#include <benchmark/benchmark.h>

#include "app/start_game.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/scenes.h"
#include "engine/text/localized_text.h"
#include "frame_times.h"
#include "playtest/playtest.h"
#include "support/late_game_profile.h"

namespace tg {
namespace {

constexpr int kFrames = 300;
constexpr double kSettlingSeconds = 0.6;

struct Page {
  std::string name;
  std::string route;     // Playtest commands from the main menu, between semicolons.
  std::string landmark;  // A term that the page shows, which proves that the route led there.
};

const std::string kInRun = "run 1 Apple; wait 2; ";
const std::string kAtMarket = kInRun + "warp 6.6 100 Market On The Right; wait 3";

const Page kPages[] = {
    {"Main", "wait 0", "MainMenu/Play"},
    {"Prompt", "back", "Verifications/ExitApp"},
    {"Settings", "press Settings", "Settings/Sensitivity"},
    {"Credits", "press Settings; press Credits", "Credits/MadeBy"},
    {"Cannon", "press Cannon", "Cannon/Hint"},
    {"Garage", "press Garage", "Garage/Hint"},
    {"GarageCars", "press Garage; press Cars", "Garage/Speed"},
    {"Orchard", "press Orchard", "Orchard/Swap"},
    {"TreeUpgrade", "press Orchard; press Upgrade", "Orchard/UpgradeTitle"},
    {"TreeStore", "press Orchard; press Swap", "Orchard/StoreTitle"},
    {"PickedFruit", "press Orchard; press Next; pick", "Orchard/Roll"},
    {"DogHouse", "dog-reward Money; press Dog", "DogHouse/Found"},
    {"Store", "press Store", "Store/Title"},
    {"Book", "press Book", "Zirazavod/TotalCount"},
    {"BookPage", "press Book; press Apple", "Zirazavod/DiscoverySectionTitle"},
    {"Trucks", "away 90000; press Thanks", "ZuzoRozovu/Hint"},
    {"Away", "away 90000", "Away/Saying"},
    {"Pause", kInRun + "press Pause", "Settings/Compost"},
    {"GameOver", kInRun + "splat", "GameOver/MarketValue"},
    {"Market", kAtMarket, "Market/RollOn"},
    {"Sold", kAtMarket + "; press Sell", "Market/SoldFor"},
    {"Challenges", kInRun + "challenges 1 1 0.5 0", "Kit/Collect"},
    {"Leaderboard", kInRun + "challenges 1 0 0 0; wait 2; press Continue; wait 4",
     "Leaderboard/Rivals"},
};

// Each page on the way is drawn once, so the last one pays only for what it is first to show.
void Follow(const std::string& route) {
  for (const std::string_view command : Split(route, ';')) {
    Playtest::Wait(kSettlingSeconds);
    DrawAndWait();
    const Json answer = Playtest::Execute(std::string(Trim(command)));
    if (answer["ok"] != true) LogError("'{}' failed: {}", command, answer.dump());
  }
}

bool IsShown(const std::string& term) {
  return std::ranges::any_of(FindAllInScene<LocalizedText>(),
                             [&](const LocalizedText* text) { return text->GetTerm() == term; });
}

void MenuFrame(benchmark::State& state, const Page& page) {
  OpenWindow();
  StartGame();
  Playtest::Execute("boot");
  Playtest::Execute("skip-tutorials");
  MakeLateGameProfile();
  Follow("skip-tutorials; " + page.route);
  FrameTimes times;
  for (auto _ : state) times.RunFrame();
  times.Report(state);
  if (!IsShown(page.landmark)) LogError("{} does not show {}", page.name, page.landmark);
}

const bool kRegistered = [] {
  for (const Page& page : kPages) {
    benchmark::RegisterBenchmark(("MenuFrame/" + page.name).c_str(), MenuFrame, page)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(kFrames);
  }
  return true;
}();

}  // namespace
}  // namespace tg
