// The services' handlers on a new profile, with the local stand-ins behind them.
#pragma once

#include <thread>

#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "game/profile/player_profile_handler.h"
#include "platform/platform.h"
#include "platform/service_runtime.h"
#include "support/engine_test.h"

namespace tg {

class ServicesTest : public EngineTest {
 protected:
  ServicesTest() {
    PlayerProfileHandler::InitializePlayerProfile();
    Platform().runtime->StartCore([] {});
    Instantiate(Assets::Find<Template>("Game Services"));
    RunFrames(1);
  }

  // The lines of one of the stand-ins' files.
  std::vector<std::string> LinesOf(const std::string& fileName) const {
    const std::string text = ReadFile(dataFolder.Path() + "/services/" + fileName).value_or("");
    std::vector<std::string> lines;
    for (const std::string_view line : Split(text, '\n')) {
      if (!line.empty()) lines.emplace_back(line);
    }
    return lines;
  }

  template <class Listener, class Notice>
  static void NotifyFromAnotherThread(const Listener& listener, const Notice& notice) {
    std::thread([&] { listener(notice); }).join();
  }
};

}  // namespace tg
