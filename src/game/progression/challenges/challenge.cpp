/*
 * Builds challenges from an authored kind and goal, measures a run against them, words them for
 * display and pays their rewards. Create picks a class for the kind; the classes differ in the
 * quantity they measure and in whether runs add up, and GoalChallenge does the work for them all.
 * Progress comes in and goes out as a fraction of the goal and is not stored here, so amounts for
 * adding up or display are worked back from it by AmountAt.
 */
#include "game/progression/challenges/challenge.h"

#include <cmath>
#include <limits>

#include "engine/text/localized_text.h"
#include "game/core/string_utilities.h"
#include "game/profile/player_profile_handler.h"

namespace tg {

std::unique_ptr<Challenge> Challenge::Create(ChallengeData::ChallengeTypes kind, float goal) {
  using enum ChallengeData::ChallengeTypes;
  // Count goals drop their fraction, so 19.9 becomes 19; distance and air time keep theirs.
  const int count = static_cast<int>(goal);
  switch (kind) {
    case None:
      break;
    case SingleDistance:
      return std::make_unique<SingleDistanceChallenge>(goal);
    case CumulativeDistance:
      return std::make_unique<CumulativeDistanceChallenge>(goal);
    case SingleScrapCollection:
      return std::make_unique<ScrapCollectedChallenge>(count);
    case CumulativeScrapCollection:
      return std::make_unique<CumulativeScrapCollectedChallenge>(count);
    case SingleMountsGoal:
      return std::make_unique<MountsUsedChallenge>(count);
    case CumulativeMountsGoal:
      return std::make_unique<CumulativeMountsUsedChallenge>(count);
    case SingleTrickPointsChallenge:
      return std::make_unique<TrickPointsEarnedChallenge>(count);
    case CumulativeTrickPointsChallenge:
      return std::make_unique<CumulativeTrickPointsEarnedChallenge>(count);
    case SingleAirTimeChallenge:
      return std::make_unique<AirTimeChallenge>(goal);
    case CumulativeAirTimeChallenge:
      // The tg:: is needed because using enum brings in an enumerator of the same name, which
      // would hide the class.
      return std::make_unique<tg::CumulativeAirTimeChallenge>(goal);
  }
  return nullptr;
}

// typeid of the object itself gives its derived class, so the log names the kind that lacks an
// override.
void Challenge::SetLocalizedDescription(LocalizedText*) const {
  LogError("Localization not set up for this challenge type: {}", TypeName(typeid(*this)));
}

// Amounts are cut to whole numbers before formatting, so 10.9 goes in as 10. A type without a case
// logs an error and falls back to the bare amount.
std::string Challenge::GetRewardText() const {
  switch (rewardType) {
    case ChallengeRewardTypes::Money:
      return StringUtilities::FormatMoneyOutput(std::trunc(rewardAmount));
    case ChallengeRewardTypes::Scrap:
      return StringUtilities::FormatScrapOutput(static_cast<int>(rewardAmount));
    case ChallengeRewardTypes::Premium:
      return StringUtilities::FormatPremiumOutput(static_cast<int>(rewardAmount));
  }
  LogError("No formatting set up for {}", EnumName(rewardType));
  return fmt::format("{}", rewardAmount);
}

void Challenge::GivePlayerChallengeReward() const {
  switch (rewardType) {
    case ChallengeRewardTypes::Money:
      return PlayerProfileHandler::ChangePlayerProfile_Money(rewardAmount);
    case ChallengeRewardTypes::Scrap:
      return PlayerProfileHandler::ChangePlayerProfile_Scrap(static_cast<int>(rewardAmount));
    case ChallengeRewardTypes::Premium:
      return PlayerProfileHandler::ChangePlayerProfile_Premium(static_cast<int>(rewardAmount));
  }
  LogError("No reward output set up for {}", EnumName(rewardType));
}

void GoalChallenge::SetLocalizedDescription(LocalizedText* target) const {
  // Indexed by Measure, so the order must match that enum. A cumulative scrap goal gives
  // ChallengeDescriptions/CD_ScrapCml.
  constexpr const char* kTerms[] = {"CD_Distance", "CD_Scrap", "CD_Mounts", "CD_Tricks",
                                    "CD_AirTime"};
  target->SetParameter("NUM", GoalText());
  target->SetTerm(fmt::format("ChallengeDescriptions/{}{}", kTerms[static_cast<int>(measure)],
                              cumulative ? "Cml" : ""));
}

std::string GoalChallenge::GetDescription() const {
  constexpr const char* kPhrases[] = {"Roll {}", "Collect {} scrap", "Use {} mounts",
                                      "Earn {} trick points", "Be in the air {} seconds"};
  const char* phrase = measure == Measure::Mounts && goal == 1
                           ? "Use {} mount"
                           : kPhrases[static_cast<int>(measure)];
  // The phrase is chosen at run time, so fmt::runtime is needed to pass it where a constant format
  // string is expected.
  return fmt::format(fmt::runtime(phrase), GoalText()) +
         (cumulative ? " overall" : " in a single run");
}

// For a goal of 1000 m at 0.4, a run of 250 m gives (400 + 250) / 1000 = 0.65 when cumulative; as
// a single run it gives 0.25, so 0.4 stands. The goal must be above zero, as it divides.
float GoalChallenge::GetProgressAfter(float currentProgress, const RunTotals& run) const {
  const float earlier = cumulative ? AmountAt(currentProgress) : 0;
  return std::max(currentProgress, Clamp01((earlier + QuantityOf(run)) / goal));
}

std::string GoalChallenge::GetProgressText(float progress) const {
  if (progress >= 1)
    return "<uppercase>" + Localization::GetTranslation("ChallengeDescriptions/Complete") +
           "</uppercase>";
  if (measure == Measure::Distance)
    return StringUtilities::FormatDistanceOutput(AmountAt(progress)) + "/" + GoalText();
  // Rounding must not make an unfinished challenge look finished.
  const float shown = std::min(std::floor(AmountAt(progress)), std::ceil(goal) - 1);
  // A scrap goal of 20 at a progress just under 1 can come out of AmountAt as 20; the cap of 19
  // makes this 19/20.
  return fmt::format("{:.0f}/{:.0f}", shown, std::trunc(goal));
}

float GoalChallenge::QuantityOf(const RunTotals& run) const {
  switch (measure) {
    case Measure::Distance:
      return run.distance;
    case Measure::Scrap:
      return static_cast<float>(run.scrap);
    case Measure::Mounts:
      return static_cast<float>(run.mounts);
    case Measure::Tricks:
      return run.trickPoints;
    case Measure::AirTime:
      return run.airTime;
  }
  return 0;
}

// Counts are truncated toward zero. A fraction as a float is off by up to one part in 2^23 (13/22,
// times 22, falls just short of 13), so a product within twice that of a whole number is that
// number; trick points are fractional, and anything further off keeps only its whole part.
float GoalChallenge::AmountAt(float progress) const {
  const bool isCount = measure != Measure::Distance && measure != Measure::AirTime;
  if (!isCount) return goal * progress;
  // Two floats multiply exactly in a double, so this step adds no rounding error to that of the
  // stored fraction.
  const double amount = static_cast<double>(goal) * progress;
  const double nearest = std::round(amount);
  // The tolerance grows with the amount: near 13 it is about 0.000003, so 12.9999995 becomes 13
  // while 12.5 becomes 12.
  const double floatError = 2 * std::abs(nearest) * std::numeric_limits<float>::epsilon();
  return static_cast<float>(std::abs(amount - nearest) <= floatError ? nearest
                                                                     : std::trunc(amount));
}

std::string GoalChallenge::GoalText() const {
  return measure == Measure::Distance ? StringUtilities::FormatDistanceOutput(goal)
                                      : fmt::format("{}", goal);
}

}  // namespace tg
