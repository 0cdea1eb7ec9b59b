// The stand-ins' dialogues, drawn inside the window above everything else. Texts are translated.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tg {

struct LocalDialogButton {
  enum class Style { Go, Other, Leave };

  std::string id;
  std::string label;
  Style style = Style::Go;
};

struct LocalDialogRow {
  std::string title;
  std::string detail;
  std::string value;
  float progress = 0;  // From 0 to 1; a full row is highlighted.
};

struct LocalDialogContent {
  std::string title;
  std::string icon = {};  // A sprite's name.
  std::string message = {};
  std::vector<LocalDialogRow> rows = {};
  std::vector<LocalDialogButton> buttons = {};
  std::string footnote = {};
  bool isDismissible = true;
};

// Answers with the pressed button's id, or with empty text when it was dismissed.
void ShowLocalDialog(const LocalDialogContent& content,
                     std::function<void(std::string buttonId)> answer = {});
// A placeholder ad with a countdown. It closes by itself when that ends, or early by its button.
void ShowLocalAd(bool isRewarded, std::function<void(bool watchedToEnd)> closed);
void ShowLocalToast(const std::string& message);

}  // namespace tg
