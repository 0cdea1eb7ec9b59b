// Data-privacy consent: where it is needed, the dialogue that asks, and its grant.
// Every answer comes later, on the main thread, at most once.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace tg {

enum class EEARegionStatus { Unknown, InEEA, NotInEEA };

struct ConsentButton {
  std::string id;
  std::string title;
  std::array<float, 4> titleColor;  // red, green, blue, alpha
  std::array<float, 4> backgroundColor;
};

struct ConsentDialog {
  std::string title;
  // Texts and buttons, top to bottom.
  std::vector<std::variant<std::string, ConsentButton>> parts;
};

class ConsentService {
 public:
  virtual ~ConsentService() = default;

  virtual void CheckRegion(std::function<void(EEARegionStatus)> answer) = 0;
  // Answers with the pressed button's id, or with empty text when the dialogue was dismissed.
  virtual void ShowDialog(const ConsentDialog& dialog, bool dismissible,
                          std::function<void(std::string buttonId)> answer) = 0;
  virtual void GrantAdDataPrivacyConsent() = 0;
};

}  // namespace tg
