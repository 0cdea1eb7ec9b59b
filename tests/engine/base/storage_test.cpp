/*
 * Checks what survives on disk and how the built program refuses to start. The preferences are
 * reopened from their file in place of a restart; the program is copied to a temporary folder,
 * spoilt in one way per case and run through a shell.
 */
#include "engine/base/files.h"
#include "engine/base/preferences.h"
#include "support/engine_test.h"

namespace tg {
namespace {

TEST(PreferencesTest, SurviveARestartAndAFailedWriteKeepsTheOldFile) {
  const TemporaryFolder folder;
  const std::string path = folder.Path() + "/preferences";
  WriteFileAtomically(path, "damaged line\nVisits=3\nBad=x\n");
  Preferences::Open(path);
  Preferences::SetInt("Consent", 1);
  // The earlier write of Consent has already reached the file. This one fails, so 4 must not be
  // found after reopening.
  MakeFolder(path + ".tmp");  // Stands in the way of the next write.
  Preferences::SetInt("Visits", 4);

  Preferences::Open(path);
  EXPECT_EQ(Preferences::GetInt("Visits"), 3);
  EXPECT_EQ(Preferences::GetInt("Consent"), 1);
  EXPECT_FALSE(Preferences::HasKey("Bad"));
}

struct Outcome {
  int status;
  std::string output;
};

Outcome RunShell(const std::string& command) {
  // The redirection applies to the last command of a chain, here the program itself.
  std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  std::string output;
  for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
  return {pclose(pipe), output};
}

TEST(ProgramTest, RefusesABadStartWithAClearMessage) {
  const TemporaryFolder folder;
  // Each case starts from a fresh copy, since some remove or truncate files.
  const std::string install =
      fmt::format("cd {0} && rm -rf * && cp -r {1}/tumblegrove {1}/streaming-assets . && ",
                  folder.Path(), ProgramFolder());
  const std::pair<const char*, const char*> cases[] = {
      {"./tumblegrove --size big", "540x960"},
      {"./tumblegrove --fly", "--fly"},
      {"touch file && ./tumblegrove --data file/saves", "data folder 'file/saves'"},
      {"rm streaming-assets/Android && ./tumblegrove --data d", "Android' is missing"},
      {"truncate -s -1 streaming-assets/common && ./tumblegrove --data d", "common' is damaged"},
      {"SDL_VIDEODRIVER=dummy ./tumblegrove --data d", "OpenGL ES 3.0"}};
  for (const auto& [command, message] : cases) {
    const Outcome outcome = RunShell(install + command);
    // A shell reports death by a signal as 128 plus its number, so a crash doesn't pass for a
    // refusal.
    EXPECT_TRUE(WIFEXITED(outcome.status) && WEXITSTATUS(outcome.status) > 0 &&
                WEXITSTATUS(outcome.status) < 128)
        << command;
    EXPECT_THAT(outcome.output, testing::HasSubstr(message));
  }
}

}  // namespace
}  // namespace tg
