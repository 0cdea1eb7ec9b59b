// Plays the game with a seeded random finger, in search of faults. See docs/playtest.md.
#include <fmt/ranges.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "engine/base/files.h"
#include "monkey/life.h"
#include "monkey/session.h"

namespace tg {
namespace {

void AddTo(Tally& total, const Tally& one) {
  total.seconds += one.seconds;
  // Pointers to members let one loop add up all three maps; a name new to the total starts at 0.
  for (const auto list : {&Tally::counts, &Tally::screens, &Tally::pressed}) {
    for (const auto& [name, count] : one.*list) (total.*list)[name] += count;
  }
  // These are peaks of single sessions, so the greater one counts, not the sum.
  total.mostObjectsGained = std::max(total.mostObjectsGained, one.mostObjectsGained);
  total.mostHeapGained = std::max(total.mostHeapGained, one.mostHeapGained);
}

// False after a fault, which it prints. The game's whole log and the script are kept only then.
bool TrySeed(uint64_t seed, double seconds, Tally& total) {
  const std::string folder = fmt::format("{}/monkey-runs/{}", ProgramFolder(), seed);
  // An earlier run of this seed may have left its data, and a life must start with an empty
  // folder.
  std::filesystem::remove_all(folder);
  MakeFolder(folder);
  // From here on, what goes to stderr lands in the log. If that cannot be opened, the seed counts
  // as a fault without being played.
  if (!std::freopen((folder + "/log").c_str(), "w", stderr)) return false;
  // The replay takes the path of the playtest program as an optional argument, and plays in a
  // fresh temporary folder. Doubled braces are how fmt writes single ones.
  std::string script =
      fmt::format("playtest=${{1:-'{}/playtest'}}\ndata=$(mktemp -d)\n", ProgramFolder());
  Tally tally;
  bool isSound = true;
  try {
    PlayALife(seed, seconds, folder + "/data", script, tally);
    std::filesystem::remove_all(folder);
  } catch (const Fault& fault) {
    constexpr size_t kLogTail = 600;
    const std::string log = ReadFile(folder + "/log").value_or("");
    // The session was destroyed on the way to this handler, so the script already has its closing
    // END and the tally its seconds.
    WriteFileAtomically(folder + "/replay.sh", script);
    fmt::print("{}\nFAULT with seed {}: {}\nReplay: sh {}/replay.sh\n",
               log.substr(log.size() - std::min(log.size(), kLogTail)), seed, fault.what(), folder);
    std::fflush(stdout);
    isSound = false;
  }
  // The time and counts of a life that ended in a fault are added too.
  AddTo(total, tally);
  return isSound;
}

}  // namespace
}  // namespace tg

int main(int argc, char** argv) {
  uint64_t firstSeed = 1;
  int profiles = 1;
  double minutes = 30;
  CLI::App commandLine("Plays Tumblegrove at random and reports what must never happen.");
  commandLine.add_option("--seed", firstSeed, "Of the first profile; the others count up");
  commandLine.add_option("--profiles", profiles, "How many to play");
  commandLine.add_option("--minutes", minutes, "Game time for each profile");
  CLI11_PARSE(commandLine, argc, argv);

  tg::Tally tally;
  int faults = 0;
  // With a first seed of 7 and three profiles, the seeds are 7, 8 and 9. A fault does not stop the
  // rest.
  for (int i = 0; i < profiles; ++i) faults += !tg::TrySeed(firstSeed + i, minutes * 60, tally);
  fmt::print("Screens: {}\nControls: {}\nDone: {}\n", tally.screens, tally.pressed, tally.counts);
  fmt::print("Most gained in one session: {} objects, {} KiB\n", tally.mostObjectsGained,
             tally.mostHeapGained >> 10);
  fmt::print("{:.2f} hours played, {} faults\n", tally.seconds / 3600, faults);
  return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
