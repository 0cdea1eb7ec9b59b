/*
 * Runs the engine frame by frame to check touch input, the time scale, the object pool and scene
 * loading. The tests feed in events or requests, run frames or wait, and then ask the static
 * managers for their state. The waits are picked to end before or after a recovery, a cooldown or
 * a loading cover, so a change to those durations can call for a change here.
 */
#include "engine/input/input.h"
#include "engine/scene/app.h"
#include "game/core/input_handler.h"
#include "game/core/object_pool.h"
#include "game/core/scene_handler.h"
#include "game/core/timescale_manager.h"
#include "game/ui/loading_screen.h"
#include "support/engine_test.h"

namespace tg {
namespace {

using testing::Contains;
using testing::HasSubstr;

using InputHandlerTest = EngineTest;

TEST_F(InputHandlerTest, FollowsTheFirstFingerAndSmoothsOverThreeFrames) {
  Input::FingerDown(7, {100, 100});
  RunFrames(1);
  EXPECT_TRUE(InputHandler::IsFirstTouch());

  Input::FingerDown(8, {400, 400});
  // The steps are 3, 6 and 9, so the latest movement is 9 and the mean over three frames is 6.
  for (const float x : {103.f, 109.f, 118.f}) {
    Input::FingerMove(7, {x, 100});
    RunFrames(1);
    EXPECT_FALSE(InputHandler::IsFirstTouch());
  }
  EXPECT_EQ(InputHandler::GetTouchMovement(), Vector2(9, 0));
  EXPECT_EQ(InputHandler::GetSmoothTouchMovement(), Vector2(6, 0));

  Input::FingerUp(7);
  RunFrames(1);
  EXPECT_TRUE(InputHandler::IsLastTouch());
  // Finger 8, ignored so far, takes over one frame after finger 7 has ended, and counts as a new
  // first touch.
  RunFrames(1);
  EXPECT_TRUE(InputHandler::IsFirstTouch());
  EXPECT_EQ(InputHandler::GetTouchPosition(), Vector2(400, 400));
}

TEST_F(InputHandlerTest, ATapWithinOneFrameIsSeenAndALossOfFocusLiftsNoFinger) {
  Input::FingerDown(0, {1, 1});
  Input::FingerUp(0);
  // Down and up come before the same frame but are reported in two: the touch now, its end in the
  // next.
  RunFrames(1);
  EXPECT_TRUE(InputHandler::IsFirstTouch() && !InputHandler::IsLastTouch());
  RunFrames(1);
  EXPECT_TRUE(InputHandler::IsLastTouch());

  Do("down 0.5 0.5");
  App::SetFocused(false);
  RunFrames(1);
  EXPECT_FALSE(InputHandler::IsLastTouch());
  RunFrames(1);
  EXPECT_FALSE(InputHandler::IsTouching());
}

using TimescaleTest = EngineTest;

TEST_F(TimescaleTest, APunchRecoversAndOneTooSoonAfterIsIgnored) {
  Wait(1);
  TimescaleManager::SloMoPunch(0.1f);
  RunFrames(1);
  EXPECT_EQ(Time::Scale(), 0.1f);
  Wait(0.15);
  EXPECT_EQ(Time::Scale(), 1);
  // By now time runs at full speed again, yet a punch this soon after the first must still change
  // nothing.
  TimescaleManager::SloMoPunch(0.1f);
  RunFrames(1);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TimescaleTest, APauseOutlastsPunchesAndInnerHoldsButNotItsScene) {
  AddContent("Scene: {Empty: {}}");
  Wait(1);
  TimescaleManager::Pause();
  PauseHold hold;
  // A hold taken and released within the pause must not end the pause, and neither may the punch
  // that follows.
  hold.Take();
  hold.Release();
  TimescaleManager::SloMoPunch(0.1f);
  Wait(1);
  EXPECT_EQ(Time::Scale(), 0);

  Scenes::Load("Empty");
  RunFrames(1);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(TimescaleManager::IsPaused());
}

using ObjectPoolTest = EngineTest;

TEST_F(ObjectPoolTest, HandsOutARingAndReplacesWhatWasDestroyed) {
  AddContent("{Template: {Pebble: {}}, Scene: {Empty: {}}}");
  const auto next = [](int size) -> Ref<SceneObject> {
    return ObjectPool::GetObjectPool(Assets::Find<Template>("Pebble"), size)->GetObject();
  };
  const Ref<SceneObject> first = next(2);
  // The first request fixed the size at two, so asking for 50 adds no places and the third call is
  // back at the first object.
  const Ref<SceneObject> second = next(50);
  EXPECT_EQ(next(50), first);

  second->Destroy();
  RunFrames(1);
  // The new object takes the destroyed one's place in the ring, so the order goes on as
  // replacement, first, replacement.
  const Ref<SceneObject> replacement = next(2);
  EXPECT_EQ(next(2), first);
  EXPECT_EQ(next(2), replacement);

  Scenes::Load("Empty");
  RunFrames(1);
  // The scene change destroyed the pooled objects, so first now reads as null and the pool must
  // supply something new.
  EXPECT_TRUE(next(1) && !first);
}

class SceneHandlerTest : public EngineTest, public Tracked {
 public:
  void Begin() { ++begun; }
  void Complete() { ++completed; }
  int begun = 0;
  int completed = 0;
};

TEST_F(SceneHandlerTest, LoadsOneSceneAtATimeAndWaitsForTheCoverToLeave) {
  AddContent("Scene: {First: {}, Second: {}}");
  Instantiate(Assets::Find<Template>("Loading Screen"));
  SceneHandler::OnSceneLoadBegin_AddListener(this, &SceneHandlerTest::Begin);
  SceneHandler::OnSceneLoadComplete_AddListener(this, &SceneHandlerTest::Complete);
  // The same listener is added twice on purpose; completed must still rise by one per load.
  SceneHandler::OnSceneLoadComplete_AddListener(this, &SceneHandlerTest::Complete);

  TimescaleManager::Pause();
  SceneHandler::LoadScene("First");
  SceneHandler::LoadScene("Second");
  EXPECT_THAT(Logged(), Contains(HasSubstr("There is currently a scene loading")));
  EXPECT_TRUE(LoadingScreen::IsLoadingScreenShowing());
  Wait(1.2);
  EXPECT_EQ(Scenes::ActiveName(), "First");
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(LoadingScreen::IsLoadingScreenShowing());

  SceneHandler::LoadScene("Second");
  // The count of begun loads is still 1 here, so the second request is waiting; 1.8 s later its
  // scene is active.
  Wait(1.5);
  EXPECT_EQ(begun, 1);
  Wait(1.8);
  EXPECT_EQ(Scenes::ActiveName(), "Second");
}

}  // namespace
}  // namespace tg
