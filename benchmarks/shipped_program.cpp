// The program that the player gets, in a real window: its first frame, peak memory and size.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace tg {
namespace {

void ShippedProgram(benchmark::State& state) {
  const std::string command = fmt::format(
      "xvfb-run -a -s '-screen 0 800x1100x24' '{0}/shipped_program.sh' '{0}'", ProgramFolder());
  for (auto _ : state) {
    std::FILE* figures = popen(command.c_str(), "r");
    if (!figures) Fatal("no process");
    char name[32];
    for (double value; std::fscanf(figures, "%31s %lf", name, &value) == 2;) {
      state.counters[name] = value;
    }
    if (pclose(figures) != 0) LogError("The shipped program could not be played into a run");
  }
}
BENCHMARK(ShippedProgram)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace tg
