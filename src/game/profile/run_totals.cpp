/*
 * Copies the current run's figures from the character and the score tracker into one value. The
 * numbers then stay fixed while the run goes on; the fruit remains a plain pointer.
 */
#include "game/profile/run_totals.h"

#include "game/run/player_character.h"
#include "game/run/player_score_tracker.h"

namespace tg {

RunTotals RunTotals::OfCurrentRun() {
  RunTotals run;
  run.fruit = PlayerCharacter::GetEquippedFruit();
  run.dead = PlayerCharacter::IsPlayerDead();
  run.distance = PlayerScoreTracker::GetDistanceTravelled();
  run.scrap = PlayerScoreTracker::GetScrapCollected();
  run.mounts = PlayerScoreTracker::GetMountsEntered();
  run.trickPoints = PlayerScoreTracker::GetTrickPoints();
  run.airTime = PlayerScoreTracker::GetTotalAirTime();
  return run;
}

}  // namespace tg
