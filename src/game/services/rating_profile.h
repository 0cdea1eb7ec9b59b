// The saved record of how often, and when, the player was asked to rate the game.
#pragma once

#include "game/core/date_time_utilities.h"

namespace tg {

class SaveChunk;

class RatingProfile {
 public:
  static constexpr int MAX_NUMBER_OF_ASKS = 10;
  static constexpr int COOLING_OFF_PERIOD_IN_DAYS = 5;

  bool CanAskForRating() const;
  void RecordRatingAsked();
  void DisableRatingAsking() { ratingAskDisabled = true; }
  // Whole days; the cooling-off period if the player was never asked.
  int DaysSinceLastAsk() const;

  SaveChunk GetSavableChunk() const;
  void LoadFromChunk(const SaveChunk& chunk);

 private:
  bool ratingAskDisabled = false;
  bool hasAskedForRating = false;
  int numberOfAsks = 0;
  DateTime timeOfLastAsk = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
};

}  // namespace tg
