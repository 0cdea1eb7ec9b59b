// Stand-ins for every outside service. They work on this device alone, keep their files in the data
// folder's "services" folder, and never touch the network.
#pragma once

#include <string>
#include <string_view>

#include "platform/platform.h"

namespace tg {

enum class ServiceMode { Ok, Fail, Silent };

// How the stand-ins answer from now on.
struct LocalServiceModes {
  ServiceMode ads = ServiceMode::Ok;
  ServiceMode store = ServiceMode::Ok;
  ServiceMode signIn = ServiceMode::Ok;
  ServiceMode cloud = ServiceMode::Ok;
  ServiceMode leaderboard = ServiceMode::Ok;
  ServiceMode region = ServiceMode::Ok;
  ServiceMode push = ServiceMode::Ok;
  bool isInEea = false;

  // Takes words such as "signin" and "silent", or "region" and "eea". False for unknown ones.
  bool Set(std::string_view service, std::string_view mode);
};

LocalServiceModes& LocalModes();

PlatformServices MakeLocalServices();

// The file that holds the stand-in cloud's slot of that name.
std::string LocalSavedGamePath(const std::string& name);

}  // namespace tg
