/*
 * Sends each message to standard error and to the registered listeners, and counts errors. One
 * lock covers all three, so messages from several threads come out one at a time.
 */
#include "engine/base/log.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "engine/base/lasting.h"

namespace tg {
namespace {

LogLevel threshold = LogLevel::Info;
std::atomic<int> errorCount = 0;
// Recursive, so that a listener may itself log from its callback without deadlock.
std::recursive_mutex mutex;
Lasting<std::vector<const LogListener::Callback*>> listeners;

}  // namespace

void Log(LogLevel level, const std::string& message) {
  static constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
  const std::lock_guard lock(mutex);
  errorCount += level == LogLevel::Error;
  if (level >= threshold) {
    std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<int>(level)], message.c_str());
  }
  for (const auto* listener : *listeners) (*listener)(level, message);
}

void SetLogThreshold(LogLevel level) { threshold = level; }

int LoggedErrorCount() { return errorCount; }

void Fatal(const std::string& message) {
  std::fprintf(stderr, "fatal: %s\n", message.c_str());
  std::abort();
}

// Registers the address of the member, not of the parameter that shares its name and dies with
// this constructor.
LogListener::LogListener(Callback callback) : callback(std::move(callback)) {
  listeners->push_back(&this->callback);
}

LogListener::~LogListener() { std::erase(*listeners, &callback); }

}  // namespace tg
