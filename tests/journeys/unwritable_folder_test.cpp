/*
 * Plays a run while nothing can be saved, and checks that the player is told and can play on. Both
 * tests share that run and differ in how writing fails: by permissions, or by a file size limit of
 * zero. Each undoes its change afterwards, because it holds for the whole process or folder.
 */
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

#include "support/menu_journey.h"

namespace tg {
namespace {

using testing::Contains;
using testing::Each;
using testing::StartsWith;

class UnwritableFolderJourney : public MenuJourney {
 protected:
  static constexpr char kAlert[] = "Your progress could not be saved";

  static void DismissAlert() {
    Wait(1);
    TakeSaveErrors();
    if (CanPress("OK")) Press("OK");
  }
  // Passes on an empty list too, so it may follow steps that saved nothing.
  static void TakeSaveErrors() { EXPECT_THAT(TakeErrors(), Each(StartsWith("Error saving"))); }

  static void ExpectAnAlertAndThenPlay() {
    Do("give money 100");
    Wait(1);
    TakeSaveErrors();
    EXPECT_THAT(Texts(), Contains(kAlert));
    Press("OK");
    EXPECT_THAT(Texts(), testing::Not(Contains(kAlert)));

    Do("run 1 Apple");
    DismissAlert();
    Do("autoplay 3");
    Do("splat");
    Wait(3);
    DismissAlert();
    Press("Compost");
    Wait(5);
    DismissAlert();
    EXPECT_TRUE(CanPress("Continue") || CanPress("Collect"));
    // The 50 of a new profile and the 100 given; the run may add more.
    EXPECT_GE(Do("state")["money"], 150);
  }

  // Root ignores permissions only by this capability.
  static void ObeyPermissions(bool obey) {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
    __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3]{};
    ASSERT_EQ(syscall(SYS_capget, &header, sets), 0);
    // Only the effective set loses the capability. It stays permitted, so a later call can raise
    // it again.
    sets[0].effective = sets[0].permitted & ~(obey ? CAP_TO_MASK(CAP_DAC_OVERRIDE) : 0u);
    ASSERT_EQ(syscall(SYS_capset, &header, sets), 0);
  }
  void SetFolderMode(mode_t mode) {
    for (const char* folder : {"", "/services"}) chmod((dataFolder.Path() + folder).c_str(), mode);
  }
};

TEST_F(UnwritableFolderJourney, AReadOnlyOneGivesTheAlertAndTheGameGoesOn) {
  SetFolderMode(0555);
  ObeyPermissions(true);
  ExpectAnAlertAndThenPlay();
  ObeyPermissions(false);
  SetFolderMode(0755);
}

TEST_F(UnwritableFolderJourney, AFullOneGivesTheAlertAndTheGameGoesOn) {
  // By default this signal ends a process that writes past the limit; ignored, the write just
  // fails.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit roomy;
  getrlimit(RLIMIT_FSIZE, &roomy);
  const rlimit full{0, roomy.rlim_max};
  setrlimit(RLIMIT_FSIZE, &full);
  ExpectAnAlertAndThenPlay();
  setrlimit(RLIMIT_FSIZE, &roomy);
}

}  // namespace
}  // namespace tg
