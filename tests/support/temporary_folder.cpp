/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it with all its
 * contents.
 */
#include "support/temporary_folder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/log.h"

namespace tg {

TemporaryFolder::TemporaryFolder()
    : path(std::filesystem::temp_directory_path() / "tumblegrove-XXXXXX") {
  // mkdtemp writes over the six X's in place, so `path` then names the new folder.
  if (!mkdtemp(path.data())) Fatal("cannot make " + path);
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace tg
