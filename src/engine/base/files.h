// Whole-file reading and writing. Nothing here throws.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tg {

// Empty if the file cannot be opened or read to its end.
std::optional<std::string> ReadFile(const std::string& path);

enum class Flush { ToDisk, No };

// Writes under a temporary name, flushes and renames, so the file is either the old or the new.
bool WriteFileAtomically(const std::string& path, std::string_view bytes,
                         Flush flush = Flush::ToDisk);
bool RemoveFile(const std::string& path);
bool FileExists(const std::string& path);
// With its parents. True if the folder exists afterwards.
bool MakeFolder(const std::string& path);
// The names of the files directly inside, sorted.
std::vector<std::string> ListFiles(const std::string& folder);
// The folder of the running program.
std::string ProgramFolder();

}  // namespace tg
