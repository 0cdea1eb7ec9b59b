// An ad network whose only ad is a placeholder card.
#include "engine/base/main_thread.h"
#include "platform/ads.h"
#include "platform/local/local_dialogs.h"
#include "platform/local/local_support.h"

namespace tg {
namespace {

constexpr float kLoadSeconds = 0.2f;
constexpr float kRetrySeconds = 2;
constexpr int kShowErrorCode = 1;

bool IsWorking() { return LocalModes().ads == ServiceMode::Ok; }

class LocalAds : public AdService {
 public:
  void SetListener(Listener newListener) override { listener = std::move(newListener); }
  void EnableManualRewardedLoading() override {}
  void Initialize(const std::string&) override { StartLocalRoutine(Connect()); }
  void ValidateIntegration() override {}
  void SetAppPaused(bool) override {}

  void LoadRewarded() override { StartLocalRoutine(Load(&rewarded)); }
  bool IsRewardedAvailable() const override { return rewarded.state == State::Loaded; }
  void ShowRewarded() override {
    if (!Take(rewarded)) return;
    Notify({AdNoticeKind::RewardedOpened});
    ShowLocalAd(true, [this](bool watchedToEnd) {
      if (watchedToEnd) Notify({AdNoticeKind::Rewarded});
      Notify({AdNoticeKind::RewardedClosed});
    });
  }

  void LoadInterstitial() override { StartLocalRoutine(Load(&interstitial)); }
  bool IsInterstitialReady() const override { return interstitial.state == State::Loaded; }
  void ShowInterstitial() override {
    if (!Take(interstitial)) return;
    ShowLocalAd(false, [this](bool) { Notify({AdNoticeKind::InterstitialClosed}); });
  }

 private:
  enum class State { Empty, Loading, Loaded };
  struct Slot {
    AdNoticeKind loadedNotice;
    AdNoticeKind failedNotice;
    State state = State::Empty;
  };

  Routine Connect() {
    co_await Until(IsWorking);
    Notify({AdNoticeKind::Initialized});
  }

  Routine Load(Slot* slot) {
    if (slot->state != State::Empty) co_return;
    slot->state = State::Loading;
    co_await RealSeconds(kLoadSeconds);
    while (!IsWorking()) co_await RealSeconds(kRetrySeconds);
    slot->state = State::Loaded;
    Notify({slot->loadedNotice});
  }

  // Uses the loaded ad up. False when it cannot be shown.
  bool Take(Slot& slot) {
    const bool wasLoaded = slot.state == State::Loaded;
    if (wasLoaded) slot.state = State::Empty;
    if (wasLoaded && IsWorking()) return true;
    if (LocalModes().ads != ServiceMode::Silent) {
      Notify({slot.failedNotice, kShowErrorCode, wasLoaded ? kSwitchedToFail : "No ad is loaded"});
    }
    return false;
  }

  void Notify(const AdNotice& notice) {
    MainThread::Post([this, notice] {
      if (listener) listener(notice);
    });
  }

  Listener listener;
  Slot rewarded{AdNoticeKind::RewardedAvailable, AdNoticeKind::RewardedShowFailed};
  Slot interstitial{AdNoticeKind::InterstitialReady, AdNoticeKind::InterstitialShowFailed};
};

}  // namespace

void AddLocalAds(PlatformServices& services) { services.ads = std::make_shared<LocalAds>(); }

}  // namespace tg
