#include "platform/build_settings.h"

namespace tg {

const char* const BuildSettings::adNetworkAppKeyAndroid = TG_AD_APP_KEY_ANDROID;
const char* const BuildSettings::adNetworkAppKeyIos = TG_AD_APP_KEY_IOS;
const char* const BuildSettings::attributionDeveloperKey = TG_ATTRIBUTION_DEVELOPER_KEY;
const char* const BuildSettings::androidPackageId = TG_ANDROID_PACKAGE_ID;
const char* const BuildSettings::iosStoreId = TG_IOS_STORE_ID;
const char* const BuildSettings::privacyPolicyUrl = TG_PRIVACY_POLICY_URL;
const char* const BuildSettings::storePageUrl = TG_STORE_PAGE_URL;
const char* const BuildSettings::helpPageUrl = TG_HELP_PAGE_URL;
const char* const BuildSettings::moreGamesUrl = TG_MORE_GAMES_URL;
const bool BuildSettings::isDevelopmentBuild = TG_DEVELOPMENT_BUILD;

}  // namespace tg
