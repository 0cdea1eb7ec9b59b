/*
 * Checks that the game starts and plays when outside services fail or never answer, and that
 * consent and progress outlast a restart. The fixture tests drive one running game and can look
 * into its classes. The ServicesJourney tests start separate processes over one temporary folder,
 * so the second start knows only what the first left behind. In those, the first process must end
 * before the next one opens the folder.
 */
#include "engine/base/files.h"
#include "engine/scene/app.h"
#include "game/services/consent_dialogue_handler.h"
#include "support/engine_test.h"
#include "support/game_process.h"

namespace tg {
namespace {

using ServiceSetting = std::tuple<std::string, std::string>;

class BrokenServiceTest : public GameTest, public testing::WithParamInterface<ServiceSetting> {};

TEST_P(BrokenServiceTest, TheGameStillStartsAndPlays) {
  const auto& [service, mode] = GetParam();
  // Set before boot, so that the service is already broken while the game starts.
  Do("service " + service + " " + mode);
  Do("boot");
  Do("skip-tutorials");
  Wait(1);
  // Exactly one error is expected here, and ElementsAre also rejects a second.
  if (service == "push" && mode == "fail") {
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("Could not resolve all")));
  }
  Play({"run 1 Apple", "autoplay 4", "splat", "wait 2", "press Compost"});
  // The back key leads on through the sale, the challenges and the leaderboard.
  for (int presses = 0; presses < 20 && Do("state")["scene"] != "MainMenu"; ++presses) {
    Playtest::Execute("press Collect");  // Only a completed challenge has one.
    Do("back");
    Wait(2);
  }
  const Json state = Do("state");
  // This also catches a loop that spent its 20 presses, some 40 seconds of waiting, without
  // reaching the menu.
  EXPECT_EQ(state["scene"], "MainMenu");
  EXPECT_GT(state["money"], 50);
}

INSTANTIATE_TEST_SUITE_P(Services, BrokenServiceTest,
                         testing::Combine(testing::Values("ads", "store", "signin", "cloud",
                                                          "leaderboard", "region", "push"),
                                          testing::Values("fail", "silent")),
                         [](const auto& test) {
                           return std::get<0>(test.param) + "_" + std::get<1>(test.param);
                         });

TEST_F(GameTest, OnlyTheAcceptButtonGrantsConsent) {
  std::vector<std::string> opened;
  Tracked browser;
  App::OnOpenUrl.Add(&browser, [&](const std::string& url) { opened.push_back(url); });
  Do("service region eea");
  Wait(1);
  Do("back");
  Do("press PRIVACY_BUTTON");
  Wait(20);
  // One link in all: the privacy button opens it, and the start still waits for an answer 20
  // seconds later.
  EXPECT_EQ(opened.size(), 1);
  EXPECT_EQ(Do("state")["scene"], "InitializationScene");

  ConsentDialogueHandler::ShowManualConsentPopUp();
  Wait(0.5);
  Do("back");
  EXPECT_FALSE(ConsentDialogueHandler::HasSetConsent());
}

TEST(ServicesJourney, ConsentIsAskedForOnce) {
  TemporaryFolder data;
  {
    GameProcess game(data.Path());
    game.Play({"service region eea", "wait 1", "press Accept", "boot"});
  }
  // Nobody presses Accept this time, so boot has to get through on the consent stored by the first
  // start.
  GameProcess game(data.Path());
  game.Do("service region eea");
  game.Do("boot");
}

TEST(ServicesJourney, ProgressComesBackFromTheCloudWhenTheLocalFilesAreGone) {
  TemporaryFolder data;
  {
    GameProcess game(data.Path());
    game.Play({"boot", "skip-tutorials", "give scrap 123", "wait 2"});
  }
  int removed = 0;
  for (const std::string& file : ListFiles(data.Path())) {
    if (file.ends_with(".froot")) removed += RemoveFile(data.Path() + "/" + file);
  }
  // Without this the test could pass on the local saves alone, with the cloud never used.
  ASSERT_GT(removed, 0);

  GameProcess game(data.Path());
  game.Do("boot");
  EXPECT_EQ(game.Do("state")["scrap"], 123);
}

}  // namespace
}  // namespace tg
