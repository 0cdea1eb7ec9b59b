/*
 * Holds the modes that the local services answer in and builds the set of services that Platform()
 * hands out. Set changes the modes by name. Services that read LocalModes() at each call follow a
 * switch without being built again.
 */
#include "platform/local/local_services.h"

#include <map>

#include "platform/local/local_support.h"

namespace tg {

bool LocalServiceModes::Set(std::string_view service, std::string_view mode) {
  const std::map<std::string_view, ServiceMode*> services = {
      {"ads", &ads},       {"store", &store}, {"signin", &signIn},          {"cloud", &cloud},
      {"region", &region}, {"push", &push},   {"leaderboard", &leaderboard}};
  const std::map<std::string_view, ServiceMode> modes = {
      {"ok", ServiceMode::Ok}, {"fail", ServiceMode::Fail}, {"silent", ServiceMode::Silent}};

  // "eea" is no mode of its own: it becomes Ok plus the isInEea flag. Any other accepted region
  // mode clears the flag.
  const bool entersEea = service == "region" && mode == "eea";
  if (entersEea) mode = "ok";
  // Both words are checked before anything changes, so a refused call leaves the modes as they
  // were and at() below cannot throw.
  if (!services.contains(service) || !modes.contains(mode)) return false;
  *services.at(service) = modes.at(mode);
  if (service == "region") isInEea = entersEea;
  return true;
}

LocalServiceModes& LocalModes() {
  static LocalServiceModes modes;
  return modes;
}

PlatformServices MakeLocalServices() {
  PlatformServices services;
  AddLocalAds(services);
  AddLocalStore(services);
  AddLocalMeasurement(services);
  AddLocalGameServices(services);
  AddLocalSavedGames(services);
  AddLocalSystem(services);
  return services;
}

}  // namespace tg
