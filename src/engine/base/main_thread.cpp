/*
 * Keeps a locked queue of work that one call drains.
 */
#include "engine/base/main_thread.h"

#include <mutex>
#include <vector>

namespace tg {
namespace {

std::mutex mutex;
std::vector<std::function<void()>> posted;

}  // namespace

void MainThread::Post(std::function<void()> work) {
  const std::lock_guard lock(mutex);
  posted.push_back(std::move(work));
}

void MainThread::RunPosted() {
  std::vector<std::function<void()>> due;
  {
    const std::lock_guard lock(mutex);
    due.swap(posted);
  }
  // Runs outside the lock, so work may post more, which waits for the next call.
  for (auto& work : due) work();
}

}  // namespace tg
