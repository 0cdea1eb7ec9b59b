// Asks players in the European Economic Area, once, for data-privacy consent.
#pragma once

#include "engine/scene/singleton.h"
#include "platform/consent.h"

namespace tg {

class ConsentDialogueHandler : public Component, public Singleton<ConsentDialogueHandler> {
 public:
  using ConsentCompleteAction = std::function<void()>;
  using RegionCallback = std::function<void(EEARegionStatus)>;

  static constexpr float TIME_TO_WAIT_FOR_REGION_CHECK = 3;  // Real seconds.
  static constexpr const char* AD_TOGGLE_ID = "AdsConsent";

  // Calls back once: when consent is not needed, or when it has been given.
  static void ShowStartUpDialogueIfNotSet(ConsentCompleteAction callback);
  static void ShowManualConsentPopUp();
  // A check that times out answers Unknown.
  static void CheckForUseOfConsent(RegionCallback callback);
  static void EEARegionCallback(EEARegionStatus status, const RegionCallback& callback);
  static void ShowStartUpDialogue(EEARegionStatus status);
  static ConsentDialog GetLocalizedDialogue();
  static void ConsentComplete(const std::string& buttonId);

  static bool HasSetConsent();
  static void ConsentHasBeenSet();
  static ConsentDialogueHandler& InstanceCheck();

 private:
  static Routine TimeOutRegionCheck(RegionCallback callback, int check);
  static void AnswerRegionCheck(int check, EEARegionStatus status, const RegionCallback& callback);

  static inline bool regionChecked = false;
  static inline int currentRegionCheck = 0;
  static inline bool manualPopUp = false;
  static inline ConsentCompleteAction completedCallback;
};

// On the settings page's privacy control, which stays only inside the region.
class UI_PrivacyButtonHandler : public Component {
 public:
  void OnStart() override;
};

}  // namespace tg
