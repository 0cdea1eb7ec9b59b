/*
 * Checks when the engine calls components, routines, timers and event listeners, and that these
 * may end themselves or each other from inside a call. Probes write their calls into one shared
 * list, which the tests compare after running a chosen number of frames. A probe can also run a
 * test's own code inside a call, which is how the tests remove things at awkward moments.
 */
#include "engine/scene/app.h"
#include "support/engine_test.h"

namespace tg {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> calls;

// Empties the list as well, so the next comparison sees just the calls made since this one.
std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

// Notes every call, and runs `during[call]` inside it.
class Probe : public Component {
 public:
  // Keyed by the bare call, such as "tick", without the object's name.
  std::map<std::string, std::function<void()>> during;

  void Note(const std::string& call) {
    // Noted before the callback runs, since that may remove this very probe.
    calls.push_back(Name() + "." + call);
    if (during.contains(call)) during[call]();
  }

 private:
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnStart() override { Note("start"); }
  void OnPhysicsStep() override { Note("step"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnDisabled() override { Note("disabled"); }
  void OnRemoved() override { Note("removed"); }
};
REGISTER_COMPONENT(Probe);

Probe* MakeProbe(const char* name) { return SceneObject::Create(name)->AddComponent<Probe>(); }

using LifecycleTest = EngineTest;

TEST_F(LifecycleTest, CallsComeInOrderParentsFirst) {
  SceneObject* root = Spawn(R"({name: a, Probe: {}, children: [
      {name: b, Probe: {}}, {name: off, active: false, Probe: {}}]})");
  // The inactive object gets no calls at all, not even "created", until it is first activated.
  EXPECT_THAT(TakeCalls(), ElementsAre("a.created", "a.enabled", "b.created", "b.enabled"));

  // A frame exactly one physics step long, so "step" comes once.
  Engine::RunFrame(Time::kPhysicsStep);
  EXPECT_THAT(TakeCalls(), ElementsAre("a.start", "b.start", "a.step", "b.step", "a.frame",
                                       "b.frame", "a.late", "b.late"));

  root->Find("off")->SetActive(true);
  root->Find("off")->SetActive(false);
  // It was switched off again before a frame ran, so it never started.
  EXPECT_THAT(TakeCalls(), ElementsAre("off.created", "off.enabled", "off.disabled"));

  const Ref<SceneObject> child = root->Find("b");
  root->Destroy();
  // Destroying waits for the end of the next frame: until then the handle holds, and the objects
  // still get their frame and late calls.
  EXPECT_TRUE(child);
  Engine::RunFrame(0);
  // A frame of no length has no physics step. "off" was disabled already, so it is just removed.
  EXPECT_THAT(TakeCalls(), ElementsAre("a.frame", "b.frame", "a.late", "b.late", "a.disabled",
                                       "b.disabled", "a.removed", "b.removed", "off.removed"));
  SceneObject::Create("reuses the slot");
  // The old handle must not come to point at the new object.
  EXPECT_FALSE(child);
  EXPECT_DEATH(child->Name(), "empty handle");
}

TEST_F(LifecycleTest, AComponentMayRemoveItselfAndOthersInsideAnyCall) {
  for (const char* call : {"start", "step", "frame", "late", "disabled", "removed"}) {
    const Ref<Probe> first = MakeProbe("a");
    const Ref<Probe> second = MakeProbe("b");
    first->during[call] = [&] {
      second->Object()->Destroy();
      first->Remove();
      first->Object()->Destroy();
    };
    RunFrames(2);
    // Running frames sets off neither "disabled" nor "removed", so for those the removal starts
    // here. In the other rounds the probe is already gone.
    if (first) first->Remove();
    RunFrames(1);
    EXPECT_FALSE(first || second) << call;
    const auto seen = TakeCalls();
    // Both were told to go more than once or from inside a call, yet each hears "removed" once.
    EXPECT_EQ(std::ranges::count(seen, "a.removed") + std::ranges::count(seen, "b.removed"), 2);
  }
  EXPECT_EQ(Scenes::ObjectCount(), 0);
}

TEST_F(LifecycleTest, AHeldLoadChangesNothingUntilAllowedAndSparesKeptObjects) {
  AddContent("Scene: {Next: {children: [{name: new, Probe: {}}]}}");
  const Ref<SceneObject> old = SceneObject::Create("old");
  const Ref<SceneObject> kept = SceneObject::Create("kept", old);
  kept->KeepAcrossScenes();

  Scenes::Load("Next", /*holdActivation=*/true);
  RunFrames(5);
  // Progress rests at 0.9 while activation is held, and no probe of the new scene has been
  // created.
  EXPECT_EQ(Scenes::Progress(), 0.9f);
  EXPECT_TRUE(old);
  EXPECT_THAT(TakeCalls(), IsEmpty());

  Scenes::AllowActivation();
  RunFrames(1);
  EXPECT_EQ(Scenes::ActiveName(), "Next");
  EXPECT_TRUE(kept && !old && FindInScene<Probe>());
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPose) {
  SceneObject* parent = Spawn("{position: [1, 2, 3], rotation: [0, 90, 0], scale: 2}");
  SceneObject* child = Spawn("{position: [5, 2, 3]}");
  child->SetParent(parent);
  // The child is 4 units along x from the parent. Undoing the quarter turn makes that z, and
  // undoing the scale of 2 leaves 2.
  EXPECT_LT(glm::distance(child->LocalPosition(), Vector3(0, 0, 2)), 1e-5);
  parent->SetRotation({});
  EXPECT_LT(glm::distance(child->Position(), Vector3(1, 2, 7)), 1e-5);
  EXPECT_LT(glm::distance(child->Forward(), -kRight), 1e-5);
}

// The note is taken by value so that the routine owns it while it waits, after the caller has
// returned.
Routine NoteAfter(Probe* probe, float seconds, bool real, std::string note) {
  co_await Wait(real ? Wait::Clock::Real : Wait::Clock::Game, seconds);
  probe->Note(note);
}

// Even a wait of 0 seconds lasts until the next frame, so this ticks once a frame instead of
// looping for ever.
Routine Ticking(Probe* probe) {
  while (true) co_await NoteAfter(probe, 0, true, "tick");
}

int Count(const char* call) { return std::ranges::count(calls, call); }

using RoutineTest = EngineTest;

TEST_F(RoutineTest, WaitsFollowTheirOwnClock) {
  Probe* probe = MakeProbe("a");
  Time::SetScale(0.5f);
  probe->StartRoutine(NoteAfter(probe, 1, true, "real"));
  probe->StartRoutine(NoteAfter(probe, 1, false, "game"));
  // Frames to run, then the counts expected. Sixty frames are a real second, and at half speed a
  // game second takes 120.
  for (const auto [frames, real, game] : {std::array{59, 0, 0}, {1, 1, 0}, {59, 1, 0}, {1, 1, 1}}) {
    RunFrames(frames);
    EXPECT_EQ(Count("a.real"), real);
    EXPECT_EQ(Count("a.game"), game);
  }
}

TEST_F(RoutineTest, OutlivesDisablingButNotDeactivationWhileATimerOutlivesBoth) {
  Probe* probe = MakeProbe("a");
  const RoutineHandle ticking = probe->StartRoutine(Ticking(probe));
  probe->After(0.5f, [&] { probe->Note("timer"); });
  probe->SetEnabled(false);
  RunFrames(3);
  probe->Object()->SetActive(false);
  Wait(1);
  // One tick for each frame before deactivation; the timer came due later, on the inactive object.
  EXPECT_EQ(Count("a.tick"), 3);
  EXPECT_EQ(Count("a.timer"), 1);
  EXPECT_FALSE(ticking.IsRunning());
}

TEST_F(RoutineTest, MayEndItselfFromInside) {
  RoutineHandle handle;
  // The handle is captured by reference because it is assigned after these are made. The first
  // tick comes a frame later, when it is set.
  const std::function<void(Probe&)> endings[] = {
      [&](Probe&) { handle.Stop(); }, [](Probe& p) { p.StopAllRoutines(); },
      [](Probe& p) { p.Object()->SetActive(false); }, [](Probe& p) { p.Object()->Destroy(); }};
  for (const auto& end : endings) {
    Probe* probe = MakeProbe("a");
    probe->during["tick"] = [&, probe] { end(*probe); };
    handle = probe->StartRoutine(Ticking(probe));
    RunFrames(4);
    EXPECT_EQ(Count("a.tick"), 1);
    calls.clear();
  }
}

struct Counter : Tracked {
  void Hear(int amount) { total += amount; }
  int total = 0;
};

TEST(EventTest, ListenersAndTheEventMayChangeDuringARaise) {
  auto event = std::make_unique<Event<int>>();
  Counter meddler, removed, added, last;
  auto destroyed = std::make_unique<Counter>();
  // Added first, so it runs before the others and changes the list, an owner and the event itself
  // under the raise.
  event->Add(&meddler, [&](int) {
    event->RemoveAll(&meddler);
    event->Remove(&removed, &Counter::Hear);
    event->Add(&added, &Counter::Hear);
    destroyed.reset();
    event.reset();
  });
  event->Add(&removed, &Counter::Hear);
  event->Add(destroyed.get(), [](int) { ADD_FAILURE() << "a destroyed owner was called"; });
  event->AddUnique(&last, &Counter::Hear);
  event->AddUnique(&last, &Counter::Hear);

  event->Raise(5);
  EXPECT_EQ(removed.total + added.total, 0);
  // Added twice but heard once, and still heard although the event is gone by then: 5, not 10 or
  // 0.
  EXPECT_EQ(last.total, 5);
}

}  // namespace
}  // namespace tg
