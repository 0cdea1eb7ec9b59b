/*
 * Reads and replaces whole files and answers simple questions about folders, reporting failure
 * through return values. Writing goes through a sibling temporary file that is renamed over the
 * target only after its bytes are written and closed.
 */
#include "engine/base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace tg {
namespace {

namespace fs = std::filesystem;

// A single write may take only part of the bytes, so the loop drops what was taken and goes on; a
// call interrupted by a signal is tried again.
bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

// A rename survives a power cut only once its folder is flushed.
void FlushFolderOf(const std::string& path) {
  const int folder = open(fs::path(path).parent_path().c_str(), O_RDONLY | O_CLOEXEC);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rbe");
  if (!file) return std::nullopt;
  std::string bytes;
  char block[1 << 16];
  while (const size_t count = std::fread(block, 1, sizeof block, file)) bytes.append(block, count);
  // fread gives 0 both at the end and on an error, so the stream must be asked which it was before
  // it is closed.
  const bool failed = std::ferror(file);
  std::fclose(file);
  if (failed) return std::nullopt;
  return bytes;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, Flush flush) {
  // The temporary file sits beside the target because rename cannot cross file systems.
  const std::string temporary = path + ".tmp";
  const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file < 0) return false;
  // The contents must reach the disk before the rename, or a power cut could leave the new name on
  // unwritten data.
  const bool written = WriteAll(file, bytes) && (flush == Flush::No || fsync(file) == 0);
  // close comes first in the condition so that it runs even after a failed write; the rename is
  // reached only if all before it succeeded.
  if (close(file) != 0 || !written || std::rename(temporary.c_str(), path.c_str()) != 0) {
    RemoveFile(temporary);
    return false;
  }
  if (flush == Flush::ToDisk) FlushFolderOf(path);
  return true;
}

bool RemoveFile(const std::string& path) { return unlink(path.c_str()) == 0; }

bool FileExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

bool MakeFolder(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  return fs::is_directory(path, error);
}

std::vector<std::string> ListFiles(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // On an error the iterator becomes the end, so an unreadable folder gives an empty list.
  for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
    std::error_code ignored;
    if (!entry->is_directory(ignored)) names.push_back(entry->path().filename());
  }
  std::ranges::sort(names);
  return names;
}

std::string ProgramFolder() {
  std::error_code error;
  return fs::read_symlink("/proc/self/exe", error).parent_path();
}

}  // namespace tg
