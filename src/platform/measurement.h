// The measurement services: analytics, install attribution and push messaging.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace tg {

using AnalyticsValue = std::variant<std::string, int, float, bool>;
using AnalyticsParameters = std::map<std::string, AnalyticsValue>;

// The ad kinds are always rewarded ads, of no named network.
enum class AnalyticsEventKind {
  Custom,
  AdOffer,
  AdStart,
  AdComplete,
  TutorialStart,
  TutorialComplete,
};

struct AnalyticsEvent {
  AnalyticsEventKind kind;
  // The event's name, the ad's placement or the tutorial's id.
  std::string name;
  AnalyticsParameters parameters = {};
};

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;

  virtual void Send(const AnalyticsEvent& event) = 0;
};

class AttributionListener {
 public:
  virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
  virtual void onConversionDataFail(const std::string& error) = 0;
  virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
  virtual void onAppOpenAttributionFailure(const std::string& error) = 0;

 protected:
  ~AttributionListener() = default;
};

class AttributionService {
 public:
  virtual ~AttributionService() = default;

  // The listener must live as long as the app.
  virtual void Initialize(const std::string& developerKey, const std::string& appId,
                          AttributionListener& listener) = 0;
  virtual void Start() = 0;
  virtual void SendEvent(const std::string& name,
                         const std::map<std::string, std::string>& values) = 0;
  virtual void SetUninstallToken(const std::string& token) = 0;
};

// Both callbacks may be called on any thread.
class PushService {
 public:
  static constexpr const char* kAvailable = "Available";

  virtual ~PushService() = default;

  // Answers with `kAvailable` or another status. May throw when the check cannot start.
  virtual void CheckAndFixDependencies(std::function<void(std::string status)> answer) = 0;
  virtual void SetTokenListener(std::function<void(std::string token)> listener) = 0;
};

}  // namespace tg
