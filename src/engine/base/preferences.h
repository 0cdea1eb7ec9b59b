// Small whole-number settings of this device, kept across restarts. Every change is stored at once.
#pragma once

#include <string>

namespace tg {

class Preferences {
 public:
  // A missing file is an empty store; damaged lines are passed over.
  static void Open(const std::string& path);

  static bool HasKey(const std::string& key);
  static int GetInt(const std::string& key, int fallback = 0);
  static void SetInt(const std::string& key, int value);
};

}  // namespace tg
