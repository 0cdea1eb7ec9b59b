/*
 * Times whole frames and single physics steps on one busy scene: thousands of mostly inactive
 * triggers, hundreds of spinning objects and a few balls that are kept moving. Both benchmarks
 * build the scene and let it run for 20 seconds before they measure.
 */
#include <benchmark/benchmark.h>

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "playtest/playtest.h"
#include "support/ground_mesh.h"

namespace {
// One count per thread, so what other threads allocate is not included.
thread_local long allocationCount = 0;
}

// Counted below `new`, so that Bullet's own allocations show too.
#ifndef __SANITIZE_ADDRESS__
extern "C" void* __libc_malloc(size_t size);
// Replaces malloc for the whole program and passes each request on to glibc. Under
// AddressSanitizer this is left out and the count stays 0.
extern "C" void* malloc(size_t size) noexcept {
  ++allocationCount;
  return __libc_malloc(size);
}
#endif

namespace tg {
namespace {

class Spinner : public Component {
 public:
  void OnFrame() override { Object()->Rotate({0, 90 * Time::Delta(), 0}); }
};

// Pushes its ball round a bowl for ever.
class Circler : public Component {
 public:
  void OnPhysicsStep() override {
    auto* body = GetComponent<Rigidbody>();
    const Vector3 around = Normalized(glm::cross(kUp, body->GetPosition() - kCenter));
    // The push fades as the ball nears a velocity of 20 along the circle, so it does not speed up
    // without end.
    body->AddForce(around * 20.0f - body->GetVelocity());
  }

  static constexpr Vector3 kCenter{0, 0, 50};
};

void BuildBusyScene() {
  PlaceGround(MakeGroundMesh(100, 100, [](float x, float z) {
    // At 20 from the centre the ground is 4 high, just under the balls, which start at 5.
    return 0.01f * SquaredLength(Vector3(x, 0, z) - Circler::kCenter);
  }));
  for (int i = 0; i < 10'000; ++i) {
    SceneObject* idle = SceneObject::Create("Idle");
    idle->SetPosition({i % 100 - 50, 12, i / 100});
    idle->AddComponent<SphereCollider>(0.3f)->SetTrigger(true);
    idle->SetActive(i % 10 == 0);
  }
  for (int i = 0; i < 500; ++i) SceneObject::Create("Busy")->AddComponent<Spinner>();
  for (int i = 0; i < 8; ++i) {
    SceneObject* ball = SceneObject::Create("Ball");
    ball->SetPosition(Circler::kCenter + Euler(0, 45.0f * i, 0) * Vector3(20, 5, 0));
    ball->AddComponent<Rigidbody>();
    ball->AddComponent<SphereCollider>();
    ball->AddComponent<Circler>();
  }
  Playtest::Wait(20);
}

void BusyFrame(benchmark::State& state) {
  BuildBusyScene();
  for (auto _ : state) Playtest::RunFrame();
}
BENCHMARK(BusyFrame)->Iterations(5000)->Unit(benchmark::kMillisecond);

void SteadyPhysicsStep(benchmark::State& state) {
  BuildBusyScene();
  // Read after the scene is built; the counter is the total over all steps, not per step.
  const long before = allocationCount;
  for (auto _ : state) Physics::Step();
  state.counters["allocations"] = static_cast<double>(allocationCount - before);
}
BENCHMARK(SteadyPhysicsStep)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tg
