// The fixture of tests that need the real mountain, or the real player on a piece of it.
#pragma once

#include "game/level/level_generator.h"
#include "game/progression/cannon/persistant_distance_profile.h"
#include "game/run/characters/character.h"
#include "game/run/player_character.h"
#include "game/run/rolling_movement.h"
#include "playtest/track_commands.h"
#include "support/profile_test.h"

namespace tg {

class MountainTest : public ProfileTest {
 protected:
  static void LoadRun(const std::string& scene = "Endless_Test_Level") {
    Scenes::Load(scene);
    ASSERT_TRUE(Playtest::WaitUntil(&LevelGenerator::IsLevelLoaded, 5));
  }
  // A player in an otherwise empty scene.
  static void AddPlayer() {
    Spawn("{use: Run Player, push: 0}");
    RunFrames(1);
  }
  static RollingMovement& Body() { return *PlayerCharacter::GetCharacter()->GetLeadBody(); }
  static const std::vector<PathPiece>& Path() { return LevelGenerator::instance->GetPath(); }
};

}  // namespace tg
