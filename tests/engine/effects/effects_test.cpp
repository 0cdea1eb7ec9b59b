/*
 * Plays animations and particles in simulated time and checks poses, states, particle counts and
 * pixels at chosen moments. Several tests also require that finished effects fall asleep, which
 * Effect::AwakeCount shows. The waits are picked to fall between the events of the content above
 * them, so changing a length, rate or delay there means working out the expectations again.
 */
#include "engine/effects/animator.h"
#include "engine/effects/particle_system.h"
#include "engine/effects/punch_scale.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

namespace tg {
namespace {

using testing::HasSubstr;
using AnimatorTest = EngineTest;
using ParticleTest = EngineTest;

TEST(EaseTest, EveryEasingRunsFromZeroToOneWithoutAJump) {
  for (const Ease ease : EnumValues<Ease>()) {
    SCOPED_TRACE(EnumName(ease));
    EXPECT_NEAR(Eased(ease, 0), 0, 1e-5);
    EXPECT_NEAR(Eased(ease, 1), 1, 1e-5);
    // Neighbouring samples may differ by 0.03 over 0.002 of the time, which allows steep curves
    // but no jumps. Step jumps by design, so only its ends are checked.
    for (float t = 0; t < 1 && ease != Ease::Step; t += 0.002f) {
      ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.002f), 0.03f);
    }
  }
}

TEST_F(AnimatorTest, LayersStackOnTheObjectsOwnPoseEvenWhenCodeMovesIt) {
  SceneObject* object = Spawn(R"(
    position: [0, 10, 0]
    scale: 2
    Animator:
      states:
        Rise: {ease: linear, y: {0: 0, 1: 4}, scale: 3}
        Lift: {layer: 1, auto: true, y: 100})");
  Wait(0.5);
  // The object's own 10, half of Rise's 4 and Lift's 100 make 112. Scales multiply: 2 times 3.
  EXPECT_NEAR(object->LocalPosition().y, 112, 0.1f);
  EXPECT_EQ(object->LocalScale().x, 6);

  // The new position replaces only the object's own part, so the finished layers bring it to 20 +
  // 4 + 100.
  object->SetLocalPosition({0, 20, 0});
  Wait(1);
  EXPECT_FLOAT_EQ(object->LocalPosition().y, 124);
  EXPECT_EQ(Effect::AwakeCount(), 0);
  object->SetActive(false);
  // Switching the object off takes the layers away and leaves the pose that code has set.
  EXPECT_EQ(object->LocalPosition().y, 20);
}

TEST_F(AnimatorTest, TriggersAndBoolsSwitchStatesAndEventsFireOnce) {
  SceneObject* object = Spawn(R"yaml(
    children: [{name: Sparks, ParticleSystem: {playOnStart: false, life: 99}}]
    Animator:
      states:
        Idle: {}
        Sick: {while: IsSick}
        Hurt: {on: Hurt, length: 0.5, next: Idle, events: {0.25: "Sparks:ParticleSystem.Emit(1)"}})yaml");
  Animator* animator = object->GetComponent<Animator>();
  animator->SetBool("IsSick", true);
  // The trigger wins although IsSick already holds. Hurt ends after 0.5 seconds and moves on to
  // Idle, from where the bool leads to Sick.
  animator->SetTrigger("Hurt");
  Wait(0.2);
  EXPECT_EQ(animator->CurrentState(), "Hurt");
  Wait(1);
  EXPECT_EQ(animator->CurrentState(), "Sick");
  // The event at 0.25 has fired once. The system emits nothing by itself, and a life of 99 keeps
  // the particle countable.
  EXPECT_EQ(object->GetComponentInChildren<ParticleSystem>()->ParticleCount(), 1);
  animator->SetBool("IsSick", false);
  RunFrames(1);
  EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(AnimatorTest, MisspeltTargetsAndStatesAreRefused) {
  AddContent("Template: {Bad: {Animator: {states: {A: {Nobody.scale: 2, next: B}}}}}");
  EXPECT_THAT(TakeErrors(),
              testing::IsSupersetOf({HasSubstr("Nobody"), HasSubstr("no state 'B'")}));
}

TEST_F(AnimatorTest, OverlappingPunchesLeaveTheScaleAsItWas) {
  SceneObject* object = SceneObject::Create("Pad");
  for (int i = 0; i < 3; ++i) {
    // Each punch begins before the last has ended. Were the punched scale taken as the base, the
    // second would go well beyond 2 and the object would not return to exactly 1.
    PunchScale::Play(object, Vector3(1), 0.5f);
    Wait(0.07);
    EXPECT_NEAR(object->LocalScale().x, 2, 0.1f);
  }
  Wait(0.5);
  EXPECT_EQ(object->LocalScale(), Vector3(1));
}

TEST_F(ParticleTest, EmitsItsRateForItsDurationThenFallsIdle) {
  auto* system = Spawn("ParticleSystem: {burst: 5, rate: 75, duration: 1, life: 2}")
                     ->GetComponent<ParticleSystem>();
  Wait(1.5);
  // A burst of 5 and 75 in one second make 80, none of which has reached its life of 2 yet. The
  // system counts as playing until the last has gone, at 3 seconds at the latest.
  EXPECT_EQ(system->ParticleCount(), 80);
  EXPECT_TRUE(system->IsPlaying());
  Wait(1.6);
  EXPECT_FALSE(system->IsPlaying());
  EXPECT_EQ(Effect::AwakeCount(), 0);
}

TEST_F(ParticleTest, OnlyRealTimeSystemsRunInAPauseAndCodeCanEndTheirParticles) {
  Time::SetScale(0);
  auto* frozen = Spawn("ParticleSystem: {rate: 10}")->GetComponent<ParticleSystem>();
  // The system destroys itself when done, so it is held by a Ref, which then turns false where a
  // plain pointer would dangle.
  const Ref<ParticleSystem> running =
      Spawn("ParticleSystem: {rate: 10, life: 99, realTime: true, destroyWhenDone: true}")
          ->GetComponent<ParticleSystem>();
  Wait(1.1);
  EXPECT_EQ(frozen->ParticleCount(), 0);
  EXPECT_EQ(running->ParticleCount(), 10);
  for (Particle& particle : running->Particles()) particle.remainingLifetime = 0;
  RunFrames(1);
  EXPECT_FALSE(running);
}

TEST_F(ParticleTest, AreDrawnInTheWorldAndInTheirCanvasOrder) {
  Spawn("Camera: {clear: Color}");
  Spawn("{position: [0, 2, 10], ParticleSystem: {burst: 1, color: '#FF0000'}}");
  Spawn(R"(
    Canvas: {}
    children:
      - {ParticleSystem: {burst: 1, size: 400, color: '#00FF00'}}
      - {RectTransform: {size: 100}, Image: {color: '#0000FF'}})");
  RunFrames(2);
  const Pixels screen = Playtest::Screenshot();
  EXPECT_EQ(screen.At(270, 646), Color(1, 0, 0, 1));
  EXPECT_EQ(screen.At(350, 480), Color(0, 1, 0, 1));
  // The particle and the image both cover this point; the image is the later sibling and is drawn
  // on top.
  EXPECT_EQ(screen.At(270, 480), Color(0, 0, 1, 1));
}

}  // namespace
}  // namespace tg
