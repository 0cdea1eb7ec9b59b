/*
 * Plays tutorial stages in small spawned scenes, in a menu journey and in whole game processes,
 * and checks what they switch on, pay for, save and cover up. The stage fixture builds a canvas
 * with a tutorial, an inactive blocker and an inactive marker; a test then raises an event or
 * presses a button and looks at which objects are active. Timing matters, because a stage ignores
 * or blocks input during its first second. The later tests boot separate processes on one data
 * folder, and measure the four shadows that frame a target.
 */
#include "game/tutorial/tutorial.h"

#include "engine/ui/rect_transform.h"
#include "game/core/timescale_manager.h"
#include "game/orchard/fruit_tree.h"
#include "game/orchard/orchard_menu.h"
#include "game/profile/player_profile_handler.h"
#include "game/run/player_character.h"
#include "game/tutorial/tutorial_handler.h"
#include "game/tutorial/tutorial_stage.h"
#include "support/game_process.h"
#include "support/menu_journey.h"

namespace tg {
namespace {

using Profile = PlayerProfileHandler;

class TutorialStageTest : public MenuJourney {
 protected:
  // Begins a tutorial of one stage, whose list may switch on `Done`.
  TutorialStage* Begin(const std::string& stage) {
    // The argument is pasted into the Stage object's own mapping, so it must be one or more
    // "Component: {...}" entries parted by commas, without outer braces.
    root = Spawn(R"(
      Canvas: {}
      Tutorial: {tutorialType: MarketIntro, raycastBlocker: Blocker, Stages: [Stage]}
      children:
        - {name: Blocker, active: false}
        - {name: Done, active: false}
        - {name: Stage, active: false, )" +
                 stage + "}");
    root->GetComponent<Tutorial>()->Begin();
    return root->Find("Stage")->GetComponent<TutorialStage>();
  }
  bool IsActive(const char* name) const { return root->Find(name)->IsActive(); }

  // Set by Begin, which must run before IsActive. A further Begin points it at the newer scene.
  Ref<SceneObject> root;
};

TEST_F(TutorialStageTest, BlocksTouchesForASecondAndPlaysItsOutroWhilePaused) {
  TutorialStage* stage =
      Begin("TutorialStage: {pauseOnOpen: true, unPauseOnClose: true}, Animator: {clip: PopIn}");
  // The stage has paused the game by now, so the blocker's second has to run on time that ignores
  // the pause: still there at 0.9, gone by 1.1.
  Wait(0.9);
  EXPECT_TRUE(IsActive("Blocker"));
  Wait(0.2);
  EXPECT_FALSE(IsActive("Blocker"));
  stage->CloseStage();
  Wait(0.4);
  // Closing starts the outro, and the pause is held until the outro is through, somewhere between
  // 0.4 and 0.6 seconds after CloseStage.
  EXPECT_TRUE(IsActive("Stage") && TimescaleManager::IsPaused());
  Wait(0.2);
  EXPECT_FALSE(IsActive("Stage") || TimescaleManager::IsPaused());
}

TEST_F(TutorialStageTest, AJumpCountsOnlyIfChargedAndAfterTheFirstSecond) {
  Begin("TutorialStage_WaitForJump: {onJumpSuccessful: 'Done:SetActive(true)'}");
  // A full jump inside the first second. Had it counted, Done would already be active at the check
  // below, which thus covers both this jump and the weak one.
  PlayerCharacter::OnPlayerJump.Raise(1);
  Wait(1.1);
  PlayerCharacter::OnPlayerJump.Raise(0.1f);
  EXPECT_FALSE(IsActive("Done"));
  PlayerCharacter::OnPlayerJump.Raise(0.11f);
  EXPECT_TRUE(IsActive("Done"));
}

TEST_F(TutorialStageTest, TheUpgradeIsPaidForOnlyForAPlayerWhoIsShort) {
  OrchardMenu::GivePlayerTestDefaultsIfTheyDontHaveThem();
  const double cost = Profile::GetPlayerProfile_Trees().front()->GetFruitHealthUpgradeCost();
  // The gift is the whole cost, not the missing part. With a cost of 100, a player holding 99 ends
  // on 199, and one holding exactly 100 gets nothing.
  for (const auto& [held, expected] : {std::pair{cost - 1, 2 * cost - 1}, {cost, cost}}) {
    // The call adds a difference, so subtracting the present balance sets it to exactly `held`,
    // whatever the pass before left.
    Profile::ChangePlayerProfile_Money(held - Profile::GetPlayerProfile_Money());
    Begin("TutorialStage_WaitForUpgrade: {}");
    EXPECT_EQ(Profile::GetPlayerProfile_Money(), expected);
  }
}

TEST_F(TutorialStageTest, InstaGrowStaysPossibleWithoutGemsOnATreeThatFillsUp) {
  Press("Play");
  Do("give premium -48");
  Begin("TutorialStage_WaitForInstaGrow: {onInstaGrow: 'Done:SetActive(true)'}");
  // The tree is filled only after the stage has begun, so the stage must cope with a tree that
  // changes under it.
  const FruitTreePtr tree = Profile::GetPlayerProfile_Trees().front();
  while (!tree->IsTreeFull()) tree->AddFruitOnTree();
  Wait(1.1);
  Press("InstaGrow");
  EXPECT_TRUE(IsActive("Done"));
  EXPECT_EQ(Profile::GetPlayerProfile_Premium(), 2);
}

TEST_F(TutorialStageTest, OnlyOneTutorialRunsAtATime) {
  TutorialHandler::BeginTutorial_Introduction();
  TutorialHandler::BeginTutorial_TreePicking();
  EXPECT_EQ(Do("state")["lesson"], "Welcome");
  EXPECT_THAT(Logged(), testing::Contains(testing::HasSubstr("already running: Introduction")));
}

TEST(TutorialSavingTest, NothingFromAnUnfinishedTutorialIsKeptUnlessARunEndsIt) {
  const TemporaryFolder data;
  // Each call is one process on the shared folder. The state is read straight after booting,
  // before the commands, so the result shows what earlier processes saved.
  const auto play = [&](std::initializer_list<const char*> commands) {
    GameProcess game(data.Path());
    game.Do("boot");
    const Json atStart = game.Do("state");
    for (const char* command : commands) game.Do(command);
    return atStart;
  };
  play({"give scrap 7", "away 100"});
  const Json second = play({"run 1 Apple", "give scrap 9"});
  EXPECT_EQ(second["lesson"], "Welcome");
  EXPECT_EQ(second["scrap"], 0);
  // At least 9 rather than exactly 9, because the run may add scrap of its own.
  EXPECT_GE(play({})["scrap"], 9);
}

using HilighterTest = EngineTest;

// The screen is 540 x 960, so a reference pixel is half a screen pixel.
TEST_F(HilighterTest, FourShadowsLeaveExactlyThePaddedTargetOpenAndFollowIt) {
  SceneObject* root = Spawn(R"(
    Canvas: {}
    children:
      - {name: Target, RectTransform: {anchor: bottom-left, at: [200, 400], size: [400, 120]}}
      - RectTransform: {}
        UI_ObjectHilighter: {pointerArrow: Arrow, OnStart: UI_ObjectHilighter.HilightObject(Target)}
        children: [{name: Arrow}])");
  const auto shadow = [&](int index) {
    const Rect rect =
        RectTransform::Of(root->Find(fmt::format("Hilight Shadow {}", index)))->ScreenRect();
    return std::array{rect.min.x, rect.min.y, rect.max.x, rect.max.y};
  };
  using testing::ElementsAre;
  RunFrames(2);
  // The target spans 400 to 520 reference pixels in height, so 200 to 260 on the screen; 4 screen
  // pixels of padding open 196 to 264. Shadows 0 and 1 lie below and above, only as wide as the
  // opening, while 2 and 3 fill the full height at the sides, so none overlap.
  EXPECT_THAT(shadow(0), ElementsAre(96, 0, 304, 196));
  EXPECT_THAT(shadow(1), ElementsAre(96, 264, 304, 960));
  EXPECT_THAT(shadow(2), ElementsAre(0, 0, 96, 960));
  EXPECT_THAT(shadow(3), ElementsAre(304, 0, 540, 960));
  EXPECT_EQ(root->Find("Arrow")->Position(), Vector3(200, 196, 0));

  RectTransform::Of(root->Find("Target"))->SetAnchoredPosition({200, 600});
  RunFrames(1);
  // The target's lower edge is now at 600 / 2 = 300, less 4 of padding.
  EXPECT_THAT(shadow(0), ElementsAre(96, 0, 304, 296));
}

}  // namespace
}  // namespace tg
