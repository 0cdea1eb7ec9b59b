#include "platform/platform.h"

#include "platform/local/local_services.h"

namespace tg {

// The one place that chooses the implementations: connect a real service here.
PlatformServices& Platform() {
  static PlatformServices services = MakeLocalServices();
  return services;
}

}  // namespace tg
