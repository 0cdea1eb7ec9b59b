/*
 * Allows a rating ask only while asking is enabled, the count is below its maximum and the
 * cooling-off period has passed.
 */
#include "game/services/rating_profile.h"

#include "engine/base/time.h"
#include "game/profile/saving/save_chunk.h"

namespace tg {

bool RatingProfile::CanAskForRating() const {
  return !ratingAskDisabled && numberOfAsks < MAX_NUMBER_OF_ASKS &&
         DaysSinceLastAsk() >= COOLING_OFF_PERIOD_IN_DAYS;
}

void RatingProfile::RecordRatingAsked() {
  hasAskedForRating = true;
  ++numberOfAsks;
  // Cut to whole seconds, the precision of DateTime.
  timeOfLastAsk = std::chrono::floor<std::chrono::seconds>(Time::Utc());
}

int RatingProfile::DaysSinceLastAsk() const {
  // Returning exactly the period passes the >= test in CanAskForRating, so the first ask need not
  // wait.
  if (!hasAskedForRating) return COOLING_OFF_PERIOD_IN_DAYS;
  // Partial days are dropped: 4 days and 23 hours count as 4, which is still too soon.
  const auto days = std::chrono::duration_cast<std::chrono::days>(Time::Utc() - timeOfLastAsk);
  return static_cast<int>(days.count());
}

SaveChunk RatingProfile::GetSavableChunk() const {
  SaveChunk chunk;
  chunk.UpdateData("ratingAskDisabled", int{ratingAskDisabled});
  chunk.UpdateData("hasAskedForRating", int{hasAskedForRating});
  chunk.UpdateData("numberOfAsks", numberOfAsks);
  chunk.UpdateData("timeOfLastAsk", DateTimeUtilities::Format(timeOfLastAsk));
  return chunk;
}

void RatingProfile::LoadFromChunk(const SaveChunk& chunk) {
  chunk.GetData("ratingAskDisabled", ratingAskDisabled);
  chunk.GetData("hasAskedForRating", hasAskedForRating);
  chunk.GetData("numberOfAsks", numberOfAsks);
  std::string date;
  chunk.GetData("timeOfLastAsk", date);
  // A date that does not parse leaves the current one in place.
  timeOfLastAsk = DateTimeUtilities::TryParse(date).value_or(timeOfLastAsk);
}

}  // namespace tg
