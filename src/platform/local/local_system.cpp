// The runtimes, reminders, consent, alerts, the store review and sharing, on this device.
#include <fmt/core.h>

#include "engine/base/files.h"
#include "engine/base/main_thread.h"
#include "engine/base/time.h"
#include "engine/text/localization.h"
#include "platform/consent.h"
#include "platform/local/local_dialogs.h"
#include "platform/local/local_support.h"
#include "platform/notifications.h"
#include "platform/service_runtime.h"
#include "platform/system_dialogs.h"

namespace tg {
namespace {

using Style = LocalDialogButton::Style;

// Whole seconds since the Unix epoch, rounded down. Both the due times of reminders and the names
// of shared pictures use it.
std::int64_t UnixSeconds() {
  return std::chrono::floor<std::chrono::seconds>(Time::Utc()).time_since_epoch().count();
}

// Has nothing to start, but still posts its callbacks, so that they run after the call has
// returned. The core counts as initialized at once, before `finished` runs.
class LocalRuntime : public ServiceRuntime {
 public:
  void StartCore(std::function<void()> finished) override {
    isCoreInitialized = true;
    MainThread::Post(std::move(finished));
  }
  bool IsCoreInitialized() const override { return isCoreInitialized; }
  void StartWrapper(std::function<void()> started) override {
    MainThread::Post(std::move(started));
  }

 private:
  bool isCoreInitialized = false;
};

// The pending reminders are only listed: due time, icons and title, parted by tabs.
class LocalNotifications : public NotificationService {
 public:
  void Initialize() override { isInitialized = true; }
  bool IsInitialized() const override { return isInitialized; }
  void CancelAllPending() override { RemoveFile(Path()); }
  void Schedule(double delaySeconds, const NotificationContent& content) override {
    // The delay loses its fraction: 60.5 seconds asked for at second 1000 gives a line that begins
    // with 1060.
    const std::string line =
        fmt::format("{}\t{}\t{}\t{}\n", UnixSeconds() + static_cast<std::int64_t>(delaySeconds),
                    content.smallIcon, content.largeIcon, content.title);
    // The file is replaced as a whole, so the earlier lines are read and put in front of the new
    // one. Without that, each reminder would wipe out those before it. A missing file counts as
    // empty.
    WriteFileAtomically(Path(), ReadFile(Path()).value_or("") + line, Flush::No);
  }

 private:
  static std::string Path() { return LocalServicePath("reminders.txt"); }

  bool isInitialized = false;
};

class LocalConsent : public ConsentService {
 public:
  void CheckRegion(std::function<void(EEARegionStatus)> answer) override {
    // The mode is fixed at the call, but isInEea is read when the answer runs. A failing service
    // answers Unknown, and a silent one does not answer.
    AnswerLater(LocalModes().region, [answer](bool ok) {
      if (!ok) return answer(EEARegionStatus::Unknown);
      answer(LocalModes().isInEea ? EEARegionStatus::InEEA : EEARegionStatus::NotInEEA);
    });
  }

  // Keeps to the game's own button colours: the nearest to each one asked for.
  void ShowDialog(const ConsentDialog& dialog, bool dismissible,
                  std::function<void(std::string)> answer) override {
    LocalDialogContent content{.title = dialog.title,
                               .icon = "shield",
                               .footnote = Localization::GetTranslation("Local/ConsentNote"),
                               .isDismissible = dismissible};
    for (const auto& part : dialog.parts) {
      if (const auto* button = std::get_if<ConsentButton>(&part)) {
        // Only green and blue decide the style. A green of 0.8 over a blue of 0.3 gives Go, while
        // a blue button, or a grey one with both equal, gives Other.
        const auto [red, green, blue, alpha] = button->backgroundColor;
        content.buttons.push_back(
            {button->id, button->title, green > blue ? Style::Go : Style::Other});
      } else if (content.buttons.empty()) {
        // Text parts are joined as they stand, with nothing put between them, up to the first
        // button. Text after a button is left out, as the dialog has one message above its
        // buttons.
        content.message += std::get<std::string>(part);
      }
    }
    ShowLocalDialog(content, std::move(answer));
  }

  // Writes a record with this single entry, which replaces whatever the file held.
  void GrantAdDataPrivacyConsent() override { WriteLocalRecord("consent.txt", {{"ads", 1}}); }
};

class LocalAlerts : public AlertService {
 public:
  void Alert(const std::string& title, const std::string& message,
             const std::string& button) override {
    // A fault that repeats, such as a full disk at every save, must not pile its alerts up.
    if (shownMessage == title + message) return;
    // Title and message together identify an alert, and the button's text plays no part. The value
    // is cleared when the dialog is answered, so the same alert can appear again after that.
    shownMessage = title + message;
    ShowLocalDialog({.title = title, .message = message, .buttons = {{"OK", button}}},
                    [this](const std::string&) { shownMessage.reset(); });
  }
  void Toast(const std::string& message) override { ShowLocalToast(message); }

 private:
  std::optional<std::string> shownMessage;
};

class LocalReview : public ReviewService {
 public:
  // The key's presence decides, not its number. Only "Rate" and "Refuse" write it, so a player who
  // postpones can be asked again, even after a restart.
  bool CanRequestRating() const override { return !ReadLocalRecord(kRecord).contains("answered"); }

  void RequestRating(const RatingDialogContent& texts) override {
    const LocalDialogContent content{.title = texts.title,
                                     .icon = "star",
                                     .message = texts.message,
                                     .buttons = {{"Rate", texts.rateButton},
                                                 {"Postpone", texts.postponeButton, Style::Other},
                                                 {"Refuse", texts.refuseButton, Style::Leave}},
                                     .footnote = Localization::GetTranslation("Local/ReviewNote")};
    // The thanks are copied into the callback, because `texts` is the caller's and may be gone by
    // the time the player answers.
    ShowLocalDialog(content, [thanks = texts.highRatingMessage](const std::string& button) {
      if (button == "Rate" || button == "Refuse") WriteLocalRecord(kRecord, {{"answered", 1}});
      if (button == "Rate") ShowLocalToast(thanks);
    });
  }

 private:
  static constexpr const char* kRecord = "review.txt";
};

class LocalSharing : public SharingService {
 public:
  // The two unnamed texts are not used: the picture is saved to a file, and a dialog tells the
  // player how that went.
  void SharePicture(const std::vector<std::uint8_t>& png, const std::string& fileName,
                    const std::string&, const std::string&) override {
    // The time keeps pictures shared in different seconds apart: "shot" at second 1000 becomes
    // "shot_1000.png".
    const std::string name = fmt::format("{}_{}.png", fileName, UnixSeconds());
    const bool saved =
        WriteFileAtomically(LocalServicePath(name), std::string(png.begin(), png.end()));
    // The dialog appears in both cases, so a failed save is told to the player too. The footnote
    // names the file only when it exists.
    ShowLocalDialog(
        {.title = Localization::GetTranslation("Local/ShareTitle"),
         .icon = "icon_camera",
         .message = Localization::GetTranslation(saved ? "Local/ShareSaved" : "Local/ShareFailed"),
         .buttons = {{"Close", Localization::GetTranslation("Local/Close")}},
         .footnote = saved ? "services/" + name : ""});
  }
};

}  // namespace

// Fills just these six members and leaves the others to the remaining Add functions that
// MakeLocalServices calls.
void AddLocalSystem(PlatformServices& services) {
  services.runtime = std::make_shared<LocalRuntime>();
  services.notifications = std::make_shared<LocalNotifications>();
  services.consent = std::make_shared<LocalConsent>();
  services.alerts = std::make_shared<LocalAlerts>();
  services.review = std::make_shared<LocalReview>();
  services.sharing = std::make_shared<LocalSharing>();
}

}  // namespace tg
