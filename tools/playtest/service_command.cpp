// `service NAME MODE`: how a platform service's stand-in answers from now on.
#include "platform/local/local_services.h"
#include "playtest/playtest.h"

namespace tg {
namespace {

const PlaytestCommand kService("service", [](Arguments& arguments, Json&) {
  const std::string service = arguments.Word();
  const std::string mode = arguments.Word();
  if (!LocalModes().Set(service, mode)) {
    throw CommandError("no service '" + service + "' with a mode '" + mode + "'");
  }
});

}  // namespace
}  // namespace tg
