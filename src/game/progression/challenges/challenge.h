// One goal on a fruit type's ladder, with its reward, and the ten kinds of goal.
#pragma once

#include <memory>
#include <string>

#include "game/profile/run_totals.h"

namespace tg {

class LocalizedText;

enum class ChallengeRewardTypes { Money, Scrap, Premium };

struct ChallengeData {
  // Each quantity has a Single kind, to be reached in one run, and a Cumulative one, summed over
  // runs. None comes first and so is zero, which makes the value-initialised types in
  // ChallengeLevel read as None.
  enum class ChallengeTypes {
    None,
    SingleDistance,
    CumulativeDistance,
    SingleScrapCollection,
    CumulativeScrapCollection,
    SingleMountsGoal,
    CumulativeMountsGoal,
    SingleTrickPointsChallenge,
    CumulativeTrickPointsChallenge,
    SingleAirTimeChallenge,
    CumulativeAirTimeChallenge
  };
};

// Progress is a fraction from 0 to 1 that a run can only raise.
class Challenge {
 public:
  // Challenges are owned and deleted through Challenge pointers, so the destructor must be
  // virtual.
  virtual ~Challenge() = default;
  // Null for ChallengeTypes::None.
  static std::unique_ptr<Challenge> Create(ChallengeData::ChallengeTypes kind, float goal);

  virtual void SetLocalizedDescription(LocalizedText* target) const;
  virtual std::string GetDescription() const { return "Don't do anything..."; }  // In English.
  // A kind without its own version stays at no progress.
  virtual float GetProgressAfter(float /*currentProgress*/, const RunTotals&) const { return 0; }
  // Works out the new progress from the current run's totals and returns it; storing it is up to
  // the caller.
  float GetUpdatedProgress(float currentProgress) const {
    return GetProgressAfter(currentProgress, RunTotals::OfCurrentRun());
  }
  virtual std::string GetProgressText(float /*progress*/) const { return "X/X"; }

  std::string GetTitleLocalizationTerm() const { return "ChallengeTitles/" + titleLocalizationKey; }
  std::string GetRewardText() const;
  void GivePlayerChallengeReward() const;

  const std::string& GetTitleLocalizationKey() const { return titleLocalizationKey; }
  void SetTitleLocalizationKey(std::string key) { titleLocalizationKey = std::move(key); }
  ChallengeRewardTypes GetRewardType() const { return rewardType; }
  void SetRewardType(ChallengeRewardTypes type) { rewardType = type; }
  double GetRewardAmount() const { return rewardAmount; }
  void SetRewardAmount(double amount) { rewardAmount = amount; }

  // For authoring: the slot that holds this challenge reads as empty from now on.
  void DestroySelf() { isDestroyed = true; }
  // The object itself lives on until its slot is refilled or destroyed;
  // ChallengeLevel::GetChallenge hides it by returning null.
  bool IsDestroyed() const { return isDestroyed; }

 private:
  std::string titleLocalizationKey;
  ChallengeRewardTypes rewardType = ChallengeRewardTypes::Money;
  // Money is paid out as this double, while scrap and premium are cut to whole numbers: 10.9 pays
  // 10.
  double rewardAmount = 10;
  bool isDestroyed = false;
};

// What the ten kinds share: one quantity of a run, reached in a single run or summed over several.
class GoalChallenge : public Challenge {
 public:
  void SetLocalizedDescription(LocalizedText* target) const override;
  std::string GetDescription() const override;
  float GetProgressAfter(float currentProgress, const RunTotals& run) const override;
  std::string GetProgressText(float progress) const override;

 protected:
  // The order is relied on: GoalChallenge uses the value as an index into its term and phrase
  // lists. A new measure needs an entry in both and a case in QuantityOf.
  enum class Measure { Distance, Scrap, Mounts, Tricks, AirTime };

  GoalChallenge(Measure measure, bool cumulative, float goal)
      : goal(goal), measure(measure), cumulative(cumulative) {}

  // One float serves whole and fractional goals alike; whole numbers are exact in it up to
  // 16,777,216.
  float goal;

 private:
  float QuantityOf(const RunTotals& run) const;
  // Turns a fraction of the goal back into the amount reached.
  float AmountAt(float progress) const;
  std::string GoalText() const;

  Measure measure;
  // When set, the amount already reached is added to that of the run; otherwise the best single
  // run counts.
  bool cumulative;
};

// overRuns is handed to the base constructor as cumulative, so one template gives both the
// single-run and the summed class, as the aliases below show.
template <bool overRuns>
class DistanceGoal : public GoalChallenge {
 public:
  explicit DistanceGoal(float distanceToAcheive = 100)
      : GoalChallenge(Measure::Distance, overRuns, distanceToAcheive) {}
  float GetDistanceGoal() const { return goal; }
  // Progress is kept as a fraction, so a new goal changes what it stands for: 0.5 means 50 m of
  // 100 but 100 m of 200.
  void SetDistanceGoal(float meters) { goal = meters; }
};

template <bool overRuns>
class ScrapGoal : public GoalChallenge {
 public:
  explicit ScrapGoal(int scrapToCollect = overRuns ? 3 : 20)
      : GoalChallenge(Measure::Scrap, overRuns, static_cast<float>(scrapToCollect)) {}
  int GetScrapGoal() const { return static_cast<int>(goal); }
  void SetScrapGoal(int scrap) { goal = static_cast<float>(scrap); }
};

template <bool overRuns>
class MountsGoal : public GoalChallenge {
 public:
  explicit MountsGoal(int mountsToAcheive = 3)
      : GoalChallenge(Measure::Mounts, overRuns, static_cast<float>(mountsToAcheive)) {}
  int GetMountsGoal() const { return static_cast<int>(goal); }
  void SetMountsGoal(int mounts) { goal = static_cast<float>(mounts); }
};

template <bool overRuns>
class TrickPointsGoal : public GoalChallenge {
 public:
  explicit TrickPointsGoal(int pointsToEarn = 20)
      : GoalChallenge(Measure::Tricks, overRuns, static_cast<float>(pointsToEarn)) {}
  // The goal is set in whole points although a run can earn fractions of one.
  int GetPointsGoal() const { return static_cast<int>(goal); }
  void SetPointsGoal(int points) { goal = static_cast<float>(points); }
};

template <bool overRuns>
class AirTimeGoal : public GoalChallenge {
 public:
  explicit AirTimeGoal(float airTimeToAcheive = 20)
      : GoalChallenge(Measure::AirTime, overRuns, airTimeToAcheive) {}
  float GetAirTimeGoal() const { return goal; }
  void SetAirTimeGoal(float seconds) { goal = seconds; }
};

using SingleDistanceChallenge = DistanceGoal<false>;
using CumulativeDistanceChallenge = DistanceGoal<true>;
using ScrapCollectedChallenge = ScrapGoal<false>;
using CumulativeScrapCollectedChallenge = ScrapGoal<true>;
using MountsUsedChallenge = MountsGoal<false>;
using CumulativeMountsUsedChallenge = MountsGoal<true>;
using TrickPointsEarnedChallenge = TrickPointsGoal<false>;
using CumulativeTrickPointsEarnedChallenge = TrickPointsGoal<true>;
using AirTimeChallenge = AirTimeGoal<false>;
using CumulativeAirTimeChallenge = AirTimeGoal<true>;

}  // namespace tg
