// Starting and playing a run, and the run's part of the report.
#include "playtest/run_commands.h"

#include "game/core/asset_loader.h"
#include "game/core/date_time_utilities.h"
#include "game/core/scene_handler.h"
#include "game/core/timescale_manager.h"
#include "game/level/biome_definition.h"
#include "game/level/level_generator.h"
#include "game/profile/player_profile_handler.h"
#include "game/progression/cannon/cannon_upgrade_config.h"
#include "game/progression/cannon/persistant_distance_profile.h"
#include "game/run/player_character.h"
#include "game/run/player_score_tracker.h"
#include "game/run/rolling_movement.h"
#include "playtest/autopilot.h"
#include "playtest/playtest.h"
#include "playtest/scene_commands.h"
#include "playtest/tutorial_commands.h"

namespace tg {
namespace {

constexpr double kFruitValue = 10;

void SetCannonLevel(int level) {
  if (level < 1 || level > AssetLoader::LoadCannonUpgradeConfig()->GetMaxLevel()) {
    throw CommandError("the cannon has no such level");
  }
  PersistantDistanceProfile& cannon = PlayerProfileHandler::GetPersistantDistanceProfile();
  // Levels can only be climbed, so going from 5 to 3 means starting from a fresh profile. That
  // replaces everything the cannon's profile holds, not just the level; `cannon` is a reference,
  // so the player's own profile changes.
  if (cannon.GetCurrentCannonLevel() > level) cannon = {};
  while (cannon.GetCurrentCannonLevel() < level) cannon.LevelUpCannon();
  PlayerProfileHandler::SavePlayerProfile();
}

// The one under the fruit; the generator's own is a few pieces ahead.
std::string BiomeName() {
  if (!LevelGenerator::IsLevelLoaded()) return "";
  const std::vector<PathPiece>& path = LevelGenerator::instance->GetPath();
  const auto piece = std::ranges::find_if_not(path, [](const PathPiece& candidate) {
    return candidate.IsPastPiece(PlayerCharacter::GetPlayerPosition());
  });
  // A player beyond the last piece still counts as on it. The path must hold at least one piece.
  return (piece == path.end() ? path.back() : *piece).GetBiome()->Name();
}

const PlaytestCommand kRun("run", [](Arguments& in, Json&) {
  // Clamped before the cast, since a double beyond int's range has no defined conversion.
  // SetCannonLevel then refuses what the cannon lacks.
  const int level = static_cast<int>(std::clamp(in.Number(), -1e6, 1e6));
  StartRun(level, in.Rest());
});

const PlaytestCommand kAutoplay("autoplay", [](Arguments& in, Json&) {
  const double seconds = in.Number();
  const std::string goal = in.IsEmpty() ? "survive" : in.Word();
  if (goal != "sell" && goal != "survive") throw CommandError("the goals are sell and survive");
  // Tested after the arguments, so a misspelt goal is reported even when there is no run.
  if (!PlayerCharacter::GetCharacter()) throw CommandError("there is no run to play");
  Autopilot(goal == "sell" ? Goal::Sell : Goal::Survive).Play(seconds);
});

const PlaytestReport kRunReport([](Json& state) {
  // Written first, so that the field is there, as null, when no run is on.
  state["run"] = nullptr;
  const Character* character = PlayerCharacter::GetCharacter();
  if (!character) return;
  const Vector3 position = character->GetPlayerPosition();
  const RollingMovement* lead = character->GetLeadBody();
  state["run"] = {{"distance", PlayerScoreTracker::GetDistanceTravelled()},
                  {"health", Clamp01(character->GetCharacterHealthInfo().healthPercentage())},
                  {"speed", glm::length(character->GetPlayerVelocity())},
                  {"position", {position.x, position.y, position.z}},
                  {"grounded", character->GetPlayerGroundStatus().grounded},
                  {"mounted", lead && lead->HasVehicleReference()},
                  {"dead", PlayerCharacter::IsPlayerDead()},
                  {"scrap", PlayerScoreTracker::GetScrapCollected()},
                  {"tricks", PlayerScoreTracker::GetTrickPoints()},
                  {"mounts", PlayerScoreTracker::GetMountsEntered()},
                  {"biome", BiomeName()}};
});

}  // namespace

// The fruit's name and the profile are checked before anything is changed. Only then does it wait
// for a scene that may still be loading, leave the tutorial and set the cannon. A bad level throws
// at that point, before any fruit is equipped.
void StartRun(int cannonLevel, const std::string& fruitName) {
  const auto* kind = Assets::Find<FruitDefinition>(fruitName);
  if (!kind) throw CommandError("no fruit is named '" + fruitName + "'");
  if (!PlayerProfileHandler::IsInitialized()) throw CommandError("boot first");
  WaitForScene();
  AbandonTutorial();
  SetCannonLevel(cannonLevel);
  Fruit fruit(kind, DateTimeUtilities::GetDateTime());
  // A kind with a multiplier of 1.5 gets a value of 15.
  fruit.SetValue(kFruitValue * kind->GetValueMultiplier());
  StartRun(fruit);
}

void StartRun(const Fruit& fruit) {
  // The fruit is equipped and the pause lifted before the scene loads, so that the run begins with
  // this fruit and with time moving.
  PlayerCharacter::EquipNewFruit(fruit);
  TimescaleManager::UnPause();
  SceneHandler::LoadScene(SceneHandler::Scenes::GAME);
  WaitForScene();
  // A scene can finish loading without a player in it, so the caller learns of that here rather
  // than from the next command.
  if (!PlayerCharacter::IsThereAPlayer()) throw CommandError("the run did not start");
}

}  // namespace tg
