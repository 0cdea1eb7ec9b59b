/*
 * Checks the garage from purchase to use. The first test walks through the pages as a player
 * would, buying, equipping and leaving, and then reads the save file back into a fresh profile.
 * The second buys its way up to each mount in turn, starts a run and rolls the fruit into it. Both
 * depend on mounts being sold in order, so an earlier one must be bought before the next can be.
 */
#include "engine/render/mesh_renderer.h"
#include "game/profile/player_profile.h"
#include "game/profile/player_profile_handler.h"
#include "game/profile/saving/file_handler.h"
#include "game/progression/garage/garage_3d_preview.h"
#include "game/progression/garage/garage_visuals.h"
#include "game/progression/garage/mount_dictionary.h"
#include "game/run/player_character.h"
#include "playtest/run_commands.h"
#include "playtest/track_commands.h"
#include "support/menu_journey.h"

namespace tg {
namespace {

using namespace testing;

class Garage : public MenuJourney {
 protected:
  // Compares shaders and not materials, so the model may use a material of its own and still count
  // as a silhouette.
  static bool ShowsSilhouette() {
    const auto* model =
        FindInScene<Garage3DPreview>()->GetSpawnPoint()->GetComponentInChildren<MeshRenderer>();
    return model->SharedMaterial()->GetShader() ==
           Assets::Find<Material>("Silhouette")->GetShader();
  }
  static bool HasBadge(const std::string& button) {
    return Scenes::Root()->Find("Canvas - Garage/" + button + "/Badge")->IsActive();
  }
};

TEST_F(Garage, MountsAreBoughtInOrderEquippedAndSaved) {
  // One scrap short of the Tractor's price of 150, so there is no badge and no Unlock.
  Do("give scrap 149");
  Visit("Garage");
  EXPECT_FALSE(HasBadge("Cars"));
  Press("Cars");
  EXPECT_THAT(Texts(), IsSupersetOf({"Soapbox Cart", "Equipped"}));
  EXPECT_FALSE(CanPress("Previous"));
  // A drag to the left turns to the next mount, as the Next button does.
  Do("drag 0.8 0.6 0.2 0.6");
  Wait(0.6);
  EXPECT_THAT(Texts(), IsSupersetOf({"???", "Build"}));
  EXPECT_TRUE(ShowsSilhouette());
  EXPECT_FALSE(CanPress("Unlock"));

  // Makes 1150 scrap. The mount after the Tractor stays locked even so, until the Tractor is
  // bought; then 1000 are left.
  Do("give scrap 1001");
  Press("Next");
  EXPECT_THAT(Texts(), Contains("Locked"));
  Press("Previous");
  Press("Unlock");
  EXPECT_THAT(Texts(), IsSupersetOf({"Tractor", "Equipped"}));
  EXPECT_FALSE(ShowsSilhouette());
  EXPECT_EQ(Do("state")["scrap"], 1000);
  Press("Next");
  EXPECT_TRUE(CanPress("Unlock"));
  Press("Previous");
  Press("Previous");
  Press("Equip");

  // Read from the file and not from memory, so the purchase and the equipped mount must have been
  // written by now.
  PlayerProfile saved;
  ASSERT_TRUE(saved.LoadFromChunk(*FileHandler::LoadChunkFromFile()));
  EXPECT_TRUE(saved.GetMountUnlockProfile().IsMountPurchased(1, MountTypes::Car));
  EXPECT_TRUE(saved.GetMountUnlockProfile().IsEquipped(0, MountTypes::Car));
  // The same index on the other page must not be touched by buying a car.
  EXPECT_FALSE(saved.GetMountUnlockProfile().IsMountPurchased(1, MountTypes::Glider));

  Back();
  EXPECT_FALSE(FindInScene<Garage3DPreview>());
  // The badge appears now because the next car can be bought with the scrap that is left.
  EXPECT_TRUE(HasBadge("Cars"));
  EXPECT_TRUE(GarageVisuals::instance->Object()->Find("Garage Building 1"));
  Back();
  EXPECT_EQ(Do("state")["menus"], Json{"MainMenu"});
}

struct Purchase {
  const char* page;
  // The number of mounts to buy on the page, the last of which is the one tested.
  int steps;
  const char* mount;
};

class BoughtMount : public Garage, public WithParamInterface<Purchase> {};

TEST_P(BoughtMount, WaitsInTheNextRunAndCarriesTheFruit) {
  Do("give scrap 10000");
  Visit("Garage");
  Press(GetParam().page);
  for (int i = 0; i < GetParam().steps; ++i) {
    Press("Next");
    // Buying a mount also equips it, so the last one bought is the one that the run brings.
    Press("Unlock");
  }

  StartRun(1, "Apple");
  const Vector3 start = RollIntoMount(GetParam().mount);
  Wait(1.2);
  EXPECT_EQ(Do("state")["run"]["mounted"], true);
  // More than 20 units in 1.2 s shows that the mount moves with the fruit and has not just picked
  // it up.
  EXPECT_GT(PlayerCharacter::GetPlayerPosition().z - start.z, 20);
}

INSTANTIATE_TEST_SUITE_P(Garage, BoughtMount,
                         Values(Purchase{"Cars", 1, "Tractor"}, Purchase{"Cars", 2, "Dune Buggy"},
                                Purchase{"Cars", 3, "Ice Cream Van"},
                                Purchase{"Cars", 4, "Monster Truck"},
                                Purchase{"Cars", 5, "Rocket Car"},
                                Purchase{"Gliders", 1, "Hang Glider"},
                                Purchase{"Gliders", 2, "Crop Duster"},
                                Purchase{"Gliders", 3, "Jet"}, Purchase{"Gliders", 4, "UFO"}));

}  // namespace
}  // namespace tg
