#include "platform/local/local_dialogs.h"

#include "engine/base/log.h"

namespace tg {

// PENDING: draw these three with the interface kit.
void ShowLocalDialog(const LocalDialogContent& content, std::function<void(std::string)> answer) {
  LogInfo("{}: {}", content.title, content.message);
  if (answer) answer(content.buttons.back().id);
}
void ShowLocalAd(bool, std::function<void(bool)> closed) { closed(true); }
void ShowLocalToast(const std::string& message) { LogInfo("{}", message); }

}  // namespace tg
