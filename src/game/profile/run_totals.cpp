#include "game/profile/run_totals.h"

namespace tg {

RunTotals RunTotals::OfCurrentRun() {
  RunTotals run;
  // PENDING: run.fruit = PlayerCharacter::GetEquippedFruit();
  // PENDING: run.dead = PlayerCharacter::IsPlayerDead();
  // PENDING: run.distance = PlayerScoreTracker::GetDistanceTravelled();
  // PENDING: run.scrap = PlayerScoreTracker::GetScrapCollected();
  // PENDING: run.mounts = PlayerScoreTracker::GetMountsEntered();
  // PENDING: run.trickPoints = PlayerScoreTracker::GetTrickPoints();
  // PENDING: run.airTime = PlayerScoreTracker::GetTotalAirTime();
  return run;
}

}  // namespace tg
