// Runs each benchmark in a process of its own, on a started engine with an empty scene and an empty
// data folder, because the game's access points are static. `benchmarks NAME` runs those that
// match.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

#include "engine/base/log.h"
#include "playtest/playtest.h"
#include "support/temporary_folder.h"

namespace tg {
namespace {

std::vector<std::string> Names(const std::string& filter) {
  std::stringstream list;
  benchmark::ConsoleReporter reporter;
  reporter.SetOutputStream(&list);
  const char* words[] = {"benchmarks", "--benchmark_list_tests=true"};
  int count = 2;
  benchmark::Initialize(&count, const_cast<char**>(words));
  benchmark::RunSpecifiedBenchmarks(&reporter, filter);
  words[1] = "--benchmark_list_tests=false";
  benchmark::Initialize(&(count = 2), const_cast<char**>(words));

  std::vector<std::string> names;
  for (std::string name; std::getline(list, name);) names.push_back(name);
  return names;
}

class RowsOnly : public benchmark::ConsoleReporter {
 public:
  RowsOnly() : ConsoleReporter(OO_None) {}
  bool ReportContext(const Context&) override { return true; }
  void PrintHeader(const Run&) override {}
};

int RunAlone(const std::string& name) {
  const TemporaryFolder data;
  PlaytestOptions options;
  options.engine.dataFolder = data.Path();
  SetLogThreshold(LogLevel::Error);
  if (!Playtest::Start(options)) return EXIT_FAILURE;
  RowsOnly reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter, "^" + name + "$");
  Playtest::Stop();
  return LoggedErrorCount() > 0;
}

}  // namespace
}  // namespace tg

int main(int argc, char** argv) {
  bool failed = false;
  for (const std::string& name : tg::Names(argc > 1 ? argv[1] : ".")) {
    if (fork() == 0) return tg::RunAlone(name);
    int status = 0;
    wait(&status);
    failed |= status != 0;
  }
  return failed;
}
