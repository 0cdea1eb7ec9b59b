// What a frame's effects cost: idle ones should cost nothing.
#include <benchmark/benchmark.h>

#include "engine/effects/particle_system.h"
#include "playtest/playtest.h"

namespace tg {
namespace {

// The argument is how many of 2,000 dust trails are playing.
void ParticleFrame(benchmark::State& state) {
  constexpr int kSystems = 2000;
  SceneObject* root = SceneObject::Create("Effects");
  const TemplateOf<ParticleSystem> trail = Assets::Find<Template>("FX_DustTrail");
  for (int i = 0; i < kSystems; ++i) {
    ParticleSystem* system = Instantiate(trail, root);
    if (i >= state.range(0)) system->Stop();
  }
  Playtest::Wait(1);
  for (auto _ : state) Effect::AdvanceAll();
  state.counters["awake"] = Effect::AwakeCount();
  root->Destroy();
  Playtest::RunFrame();
}
BENCHMARK(ParticleFrame)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tg
