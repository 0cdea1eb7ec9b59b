// Keys, identifiers and addresses, set when the build is configured (cmake/build_settings.cmake).
// Never write them to the log.
#pragma once

namespace tg {

struct BuildSettings {
  static const char* const adNetworkAppKeyAndroid;
  static const char* const adNetworkAppKeyIos;
  static const char* const attributionDeveloperKey;
  static const char* const androidPackageId;
  static const char* const iosStoreId;
  static const char* const privacyPolicyUrl;
  static const char* const storePageUrl;
  static const char* const helpPageUrl;
  static const char* const moreGamesUrl;
  static const bool isDevelopmentBuild;
};

enum class TargetPlatform { Android, Ios };

// A desktop build behaves as the Android one does.
inline constexpr TargetPlatform kTargetPlatform = TargetPlatform::Android;

}  // namespace tg
