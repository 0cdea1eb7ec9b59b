// The ad-mediation service: rewarded and interstitial ads.
#pragma once

#include <functional>
#include <string>

namespace tg {

enum class AdNoticeKind {
  Initialized,
  RewardedAvailable,
  RewardedUnavailable,
  RewardedOpened,
  Rewarded,
  RewardedClosed,
  RewardedShowFailed,
  InterstitialReady,
  InterstitialClosed,
  InterstitialShowFailed,
};

struct AdNotice {
  AdNoticeKind kind;
  // Set for the two show failures.
  int errorCode = 0;
  std::string errorDescription = {};
};

class AdService {
 public:
  // May be called on any thread.
  using Listener = std::function<void(AdNotice)>;

  virtual ~AdService() = default;

  virtual void SetListener(Listener listener) = 0;
  // The game then asks for each rewarded ad itself.
  virtual void EnableManualRewardedLoading() = 0;
  virtual void Initialize(const std::string& appKey) = 0;
  // Turns on adapter debugging and checks the integration; for development builds.
  virtual void ValidateIntegration() = 0;
  virtual void SetAppPaused(bool paused) = 0;

  virtual void LoadRewarded() = 0;
  virtual bool IsRewardedAvailable() const = 0;
  virtual void ShowRewarded() = 0;

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;
};

}  // namespace tg
