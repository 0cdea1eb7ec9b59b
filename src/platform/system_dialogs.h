// What the operating system shows on the game's behalf: alerts, the store review, the share sheet.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tg {

class AlertService {
 public:
  virtual ~AlertService() = default;

  // A modal message with one button.
  virtual void Alert(const std::string& title, const std::string& message,
                     const std::string& button) = 0;
  virtual void Toast(const std::string& message) = 0;
};

struct RatingDialogContent {
  std::string title;
  std::string message;
  std::string lowRatingMessage;
  std::string highRatingMessage;
  std::string postponeButton;
  std::string refuseButton;
  std::string rateButton;
  std::string cancelButton;
  std::string feedbackButton;
};

class ReviewService {
 public:
  virtual ~ReviewService() = default;

  virtual bool CanRequestRating() const = 0;
  virtual void RequestRating(const RatingDialogContent& content) = 0;
};

class SharingService {
 public:
  virtual ~SharingService() = default;

  virtual void SharePicture(const std::vector<std::uint8_t>& png, const std::string& fileName,
                            const std::string& subject, const std::string& message) = 0;
};

}  // namespace tg
