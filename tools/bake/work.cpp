/*
 * Spreads bake work over threads, and keeps results as files named after two hashes, one of the
 * making code and one of the inputs. A change to either leads to another file name, so no kept
 * file is ever checked for age.
 */
#include "bake/work.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace tg {
namespace {

namespace fs = std::filesystem;

std::string CacheFolder() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  const std::string base = cache ? cache : home ? std::string(home) + "/.cache" : ProgramFolder();
  return base + "/tumblegrove-bake";
}

size_t HashOfSources(const std::string& sources) {
  // The lock is held while the files are read, so that threads asking for the same sources wait
  // for one hash instead of each making it.
  static std::map<std::string, size_t> known;
  static std::mutex mutex;
  const std::lock_guard lock(mutex);
  if (known.contains(sources)) return known[sources];

  // The program lies in build/<preset>.
  const fs::path root = fs::path(ProgramFolder()) / "../.." / sources;
  if (!fs::exists(root)) Fatal("the bake cannot find its own source " + root.string());
  // A sorted set, as folders list their entries in no fixed order and the hash depends on the
  // order.
  std::set<fs::path> files{root};
  // For a single file the iterator fails quietly and is empty, which leaves just the root.
  std::error_code notAFolder;
  for (const auto& entry : fs::recursive_directory_iterator(root, notAFolder)) files.insert(entry);
  std::string all;
  for (const fs::path& file : files) all += ReadFile(file).value_or("");
  return known[sources] = std::hash<std::string>()(all);
}

}  // namespace

void InParallel(size_t count, const std::function<void(size_t)>& work) {
  // Declared before the threads, as they are joined when the vector goes and use the counter until
  // then. `work` must not throw: an exception that leaves a thread ends the program.
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> threads;
  while (threads.size() <
         std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency()))) {
    threads.emplace_back([&] {
      for (size_t index; (index = next++) < count;) work(index);
    });
  }
}

Node Cached(const std::string& sources, const std::string& inputs,
            const std::function<Node()>& make) {
  const std::string path = fmt::format("{}/{:016x}{:016x}", CacheFolder(), HashOfSources(sources),
                                       std::hash<std::string>()(inputs));
  if (std::optional<Node> kept = Node::Decode(ReadFile(path).value_or(""))) return std::move(*kept);

  Node made = make();
  // Written under a name of its own, as other bakes may be making the same thing.
  const std::string draft = fmt::format("{}.{}", path, gettid());
  // The count covers the whole process, so an error from any other step also keeps this result out
  // of the cache.
  if (LoggedErrorCount() == 0 && MakeFolder(CacheFolder()) &&
      WriteFileAtomically(draft, made.Encode(), Flush::No)) {
    std::rename(draft.c_str(), path.c_str());
  }
  return made;
}

}  // namespace tg
