// The diagnostic log. Errors are faults: the playtest tool reports each one as a problem.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

namespace tg {

enum class LogLevel { Info, Warning, Error, Off };

// Writes the text as it stands. Any thread may log.
void Log(LogLevel level, const std::string& message);
// Messages below this level are kept off standard error; listeners still hear them.
void SetLogThreshold(LogLevel level);
int LoggedErrorCount();
// For a broken rule of the program itself, never for bad input.
[[noreturn]] void Fatal(const std::string& message);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Hears every message for as long as it lives.
class LogListener {
 public:
  using Callback = std::function<void(LogLevel, const std::string&)>;

  explicit LogListener(Callback callback);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  Callback callback;
};

}  // namespace tg
