// Local notifications: reminders that the device shows while the game is closed.
#pragma once

#include <string>

namespace tg {

struct NotificationContent {
  std::string title;
  std::string smallIcon;
  std::string largeIcon;
};

class NotificationService {
 public:
  virtual ~NotificationService() = default;

  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  virtual void CancelAllPending() = 0;
  virtual void Schedule(double delaySeconds, const NotificationContent& content) = 0;
};

}  // namespace tg
