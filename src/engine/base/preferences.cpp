/*
 * Holds the settings in a map and rewrites the whole file on each SetInt. Open must come first, as
 * it sets the path that is written to.
 */
#include "engine/base/preferences.h"

#include <charconv>
#include <map>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace tg {
namespace {

std::string storePath;
std::map<std::string, int> values;

void Store() {
  std::string text;
  for (const auto& [key, value] : values) text += fmt::format("{}={}\n", key, value);
  // After a failed write the value still holds in memory, and the next change tries again.
  if (!WriteFileAtomically(storePath, text)) LogWarning("Could not write {}", storePath);
}

}  // namespace

void Preferences::Open(const std::string& path) {
  storePath = path;
  values.clear();
  const std::string text = ReadFile(path).value_or("");
  for (std::string_view line : Split(text, '\n')) {
    // Splits at the last equals sign, so a key may contain one: "a=b=3" stores 3 under "a=b". Of
    // duplicate keys the later line wins.
    const size_t equals = line.rfind('=');
    int value = 0;
    if (equals != line.npos &&
        std::from_chars(line.begin() + equals + 1, line.end(), value).ec == std::errc()) {
      values[std::string(line.substr(0, equals))] = value;
    }
  }
}

bool Preferences::HasKey(const std::string& key) { return values.contains(key); }

int Preferences::GetInt(const std::string& key, int fallback) {
  // Checked first because indexing a missing key would insert it, and the next Store would save
  // it.
  return HasKey(key) ? values[key] : fallback;
}

void Preferences::SetInt(const std::string& key, int value) {
  values[key] = value;
  Store();
}

}  // namespace tg
