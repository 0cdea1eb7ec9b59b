// Analytics and attribution events, as JSON lines in a file that never leaves the device.
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/names.h"
#include "engine/base/time.h"
#include "platform/local/local_support.h"
#include "platform/measurement.h"

namespace tg {
namespace {

using Json = nlohmann::ordered_json;

// A file that outgrows this becomes the one older file.
constexpr std::streamoff kMaxEventFileBytes = 256 * 1024;

void AppendEvent(const std::string& kind, const std::string& name, const Json& parameters) {
  const auto time = std::chrono::floor<std::chrono::seconds>(Time::Utc()).time_since_epoch();
  const Json line = {
      {"time", time.count()}, {"kind", kind}, {"name", name}, {"parameters", parameters}};
  const std::string path = LocalServicePath("analytics.jsonl");
  std::ofstream file(path, std::ios::app);
  file << line.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  if (file.tellp() > kMaxEventFileBytes) {
    std::rename(path.c_str(), LocalServicePath("analytics.old.jsonl").c_str());
  }
}

class LocalAnalytics : public AnalyticsService {
 public:
  void Send(const AnalyticsEvent& event) override {
    Json parameters = Json::object();
    for (const auto& parameter : event.parameters) {
      std::visit([&](const auto& value) { parameters[parameter.first] = value; }, parameter.second);
    }
    AppendEvent(EnumName(event.kind), event.name, parameters);
  }
};

class LocalAttribution : public AttributionService {
 public:
  void Initialize(const std::string&, const std::string&, AttributionListener&) override {}
  void Start() override {}
  void SendEvent(const std::string& name,
                 const std::map<std::string, std::string>& values) override {
    AppendEvent("Attribution", name, values);
  }
  void SetUninstallToken(const std::string&) override {}
};

class LocalPush : public PushService {
 public:
  void CheckAndFixDependencies(std::function<void(std::string)> answer) override {
    AnswerLater(LocalModes().push, [answer](bool ok) { answer(ok ? kAvailable : "Unavailable"); });
  }
  void SetTokenListener(std::function<void(std::string)> listener) override {
    AnswerLater(LocalModes().push, [listener](bool ok) {
      if (ok) listener("local-device");
    });
  }
};

}  // namespace

void AddLocalMeasurement(PlatformServices& services) {
  services.analytics = std::make_shared<LocalAnalytics>();
  services.attribution = std::make_shared<LocalAttribution>();
  services.push = std::make_shared<LocalPush>();
}

}  // namespace tg
