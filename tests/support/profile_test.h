// The fixture of tests that need a new player profile but no scene.
#pragma once

#include "game/core/asset_loader.h"
#include "game/core/date_time_utilities.h"
#include "game/profile/player_profile.h"
#include "game/profile/player_profile_handler.h"
#include "support/engine_test.h"

namespace tg {

class ProfileTest : public EngineTest {
 protected:
  ProfileTest() { PlayerProfileHandler::InitializePlayerProfile(); }

  static PlayerProfile& Profile() { return PlayerProfileHandler::GetPlayerProfile(); }
  static FruitTreePtr NewTree(const std::string& kind) {
    return FruitTree::CreateInstance(AssetLoader::GetTreeDefinition(kind),
                                     DateTimeUtilities::GetDateTime());
  }
  static Fruit NewFruit(const std::string& kind, double value) {
    Fruit fruit(AssetLoader::GetFruitDefinition(kind), DateTimeUtilities::GetDateTime());
    fruit.SetValue(value);
    return fruit;
  }
  // The profile as the next start would find it after a save now.
  static PlayerProfile Reloaded() {
    PlayerProfile copy;
    EXPECT_TRUE(copy.LoadFromChunk(Profile().GetSavableChunk()));
    return copy;
  }
};

}  // namespace tg
