/*
 * Turns the character's movement into distance, air time and trick points, one frame at a time.
 * OnFrame first measures the advance downhill, then updates the ground and wall records, then lets
 * a combo lapse, and only then looks for tricks, which rely on those records. A mount rules out
 * wall rides, and a scoring wall ride rules out air time. Whatever scores goes through
 * TrickPerformed, which keeps the combo, the points and the time of the last trick.
 */
#include "game/run/player_score_tracker.h"

#include "game/profile/fruit/fruit_stats_profile.h"
#include "game/profile/player_profile_handler.h"
#include "game/progression/cannon/persistant_distance_profile.h"
#include "game/run/mounts/mount_base.h"
#include "game/run/player_character.h"
#include "game/services/achievement_handler.h"
#include "game/services/analytics_handler.h"

namespace tg {
namespace {

constexpr float kMillionMeters = 1'000'000;
constexpr float kUnlockDelayAtStart = 5;  // Seconds, as are the next three.
constexpr float kUnlockDelayInRun = 0.1f;
constexpr float kSameTrickGap = 0.1f;
constexpr float kGroundedComboLimit = 2;
// Compared with the z of the unit normal, so the ground must tilt downhill by about 8.6 degrees or
// more.
constexpr float kLandingSlope = 0.15f;  // How far the ground's normal must lean downhill.
constexpr float kGoodLandingPoints = 100;
constexpr float kGreatJumpPoints = 200;

float Since(float time) { return Time::Now() - time; }

}  // namespace

void PlayerScoreTracker::StartTracking() {
  if (instance) LogError("Already Tracking");
  instance =
      SceneObject::Create("Player Score Tracker (instance)")->AddComponent<PlayerScoreTracker>();
}

void PlayerScoreTracker::AddCoinValue(int coinValue) {
  if (!instance) return;
  instance->scrapCollected += coinValue;
  OnScrapCollected.Raise();
}

void PlayerScoreTracker::ReportGameOver() {
  AnalyticsHandler::GameOver(
      GetTotalAirTime(), GetDistanceWallRidden(), GetDistanceTravelled(),
      PlayerProfileHandler::GetPersistantDistanceProfile().GetCurrentCannonLevel(),
      GetScrapCollected());
}

void PlayerScoreTracker::OnEnabled() {
  MountBase::OnAnyMountEntered.Add(this, &PlayerScoreTracker::OnMountEntered);
  MountBase::OnAnyMountExited.Add(this, &PlayerScoreTracker::OnMountExited);
  PlayerCharacter::OnPlayerJump.Add(this, &PlayerScoreTracker::OnPlayerJumped);
}

void PlayerScoreTracker::OnDisabled() {
  MountBase::OnAnyMountEntered.RemoveAll(this);
  MountBase::OnAnyMountExited.RemoveAll(this);
  PlayerCharacter::OnPlayerJump.RemoveAll(this);
}

void PlayerScoreTracker::OnStart() {
  // The distance shown begins at the cannon's start, and startingDistance is kept so that the
  // metres really rolled can be told apart from it.
  distanceTravelled = startingDistance =
      PlayerProfileHandler::GetPersistantDistanceProfile().GetCurrentStartingDistance();
  beginningTotalDistanceTraveled =
      PlayerProfileHandler::GetPlayerProfile_FruitStats().GetTotalDistanceTraveled() +
      startingDistance;
  CheckAchievement(0, kUnlockDelayAtStart);
}

// Expects the metres rolled without the head start, which beginningTotalDistanceTraveled already
// holds. With 990,000 m on record and a start of 500 m, the unlock comes after 9,500 m of rolling.
// It is requested once per tracker.
void PlayerScoreTracker::CheckAchievement(float currentRollDistance, float waitTime) {
  if (!checkForAchievement) return;
  if (beginningTotalDistanceTraveled + currentRollDistance < kMillionMeters) return;
  AchievementHandler::DelayAchievementUnlock(AchievementTypes::OneMillionMeters, waitTime);
  checkForAchievement = false;
}

void PlayerScoreTracker::OnFrame() {
  if (!PlayerCharacter::IsThereAPlayer()) {
    timeLastOnGround = Time::Now();  // Or the wait for a revive would count as air time.
    return;
  }
  const Vector3 position = PlayerCharacter::GetPlayerPosition();
  // A zero previousPosition means that no frame has been measured yet, so the spawn point itself
  // does not count as distance. Rolling back uphill gives 0 and never lowers the total.
  const float advance =
      IsZero(previousPosition) ? 0 : std::max(0.0f, position.z - previousPosition.z);
  distanceTravelled += advance;
  CheckAchievement(distanceTravelled - startingDistance, kUnlockDelayInRun);

  const GroundStatus ground = PlayerCharacter::GetPlayerGroundStatus();
  TrackGroundingVariables(ground);
  TrackWallRideVariables();
  TrackTrickCombo(ground);
  if (isInMount) {
    CheckForMountTrick(advance);
  } else if (!CheckForWallRideTrick(advance)) {
    CheckForAirtimeTrick(ground, advance);
  }
  // Cleared after the trick checks, so a new mount can raise the combo only in the frame that
  // first sees it.
  newMountEntered = false;
  previousPosition = position;
}

// Just one of the two times moves on in a frame. The age of timeLastOnGround is therefore the time
// aloft, and the age of timeLastInAir the time on the ground.
void PlayerScoreTracker::TrackGroundingVariables(const GroundStatus& ground) {
  (ground.grounded ? timeLastOnGround : timeLastInAir) = Time::Now();
}

void PlayerScoreTracker::TrackWallRideVariables() {
  const WallStickStatus wall = PlayerCharacter::GetPlayerWallStickStatus();
  // Only the change from free to riding sets the start, or the ride would never reach its minimum
  // length.
  if (wall.isWallRiding && !previousWallStickStatus.isWallRiding) {
    timeOfLastWallRideStart = Time::Now();
  }
  previousWallStickStatus = wall;
}

void PlayerScoreTracker::TrackTrickCombo(const GroundStatus& ground) {
  const float idle = Since(timeOfLastTrickPerformed);
  // The smaller of the two times must pass 0.2 s, so both the ground contact and the pause in
  // tricks must have lasted that long. In the air the first is 0, which keeps the combo alive. The
  // second rule below ends it right at touchdown if the last trick is more than 2 s old.
  const bool hasSettled = std::min(Since(timeLastInAir), idle) > comboContinueGracePeriod;
  if (hasSettled || (ground.grounded && idle > kGroundedComboLimit)) currentTrickCombo = 0;
}

void PlayerScoreTracker::CheckForMountTrick(float advance) {
  TrickPerformed(PlayerTrickTypes::MountCombo, advance * metersToMountPointRate);
}

bool PlayerScoreTracker::CheckForWallRideTrick(float advance) {
  if (!previousWallStickStatus.isWallRiding) return false;
  // A ride that is still too short returns false, which leaves the frame open to the air time
  // check.
  if (Since(timeOfLastWallRideStart) <= minimumWallRideTimeForTrick) return false;
  distanceWallRidden += advance;
  TrickPerformed(PlayerTrickTypes::WallRide, advance * metersToWallRidePointsRate);
  return true;
}

void PlayerScoreTracker::CheckForAirtimeTrick(const GroundStatus& ground, float advance) {
  // After another kind of trick, air time has to wait until that trick is 1.5 s old as well; once
  // it scores, it carries on every frame.
  const float aloft = Since(timeLastOnGround);
  const float idle = Since(timeOfLastTrickPerformed);
  const bool wasAirTime = lastTrickTypePerformed == PlayerTrickTypes::AirTime;
  if (aloft > minimumTimeInAirForAirTimeScore &&
      (wasAirTime || idle > minimumTimeInAirForAirTimeScore)) {
    TrickPerformed(PlayerTrickTypes::AirTime, advance * metersToAirTimeScore);
    airTime += Time::Delta();
  } else if (aloft < minimumTimeInAirForAirTimeScore && wasAirTime && idle < kSameTrickGap) {
    // Reached just after a long flight: touchdown drops aloft from, say, 2 s to 0 while the last
    // air time score is only a frame old. A landing that scores changes the last trick type, so it
    // pays once; on flat ground the check repeats until 0.1 s has passed.
    ScoreLanding(ground);
  } else {
    // Touching down ends the jump's claim to a bonus. The landing branch above is tried first, so
    // it still finds the flag set.
    if (ground.grounded && !greatJumpGroundStatus.grounded) jumpedFromGround = false;
    greatJumpGroundStatus = ground;
  }
}

void PlayerScoreTracker::ScoreLanding(const GroundStatus& ground) {
  // Flat ground has a normal of (0, 1, 0) and fails; (0, 0.98, 0.2) leans downhill and passes.
  if (Normalized(ground.groundNormal).z <= kLandingSlope) return;
  if (std::exchange(jumpedFromGround, false)) {
    TrickPerformed(PlayerTrickTypes::GreatJump, kGreatJumpPoints);
  } else {
    TrickPerformed(PlayerTrickTypes::GoodLanding, kGoodLandingPoints);
  }
}

void PlayerScoreTracker::TrickPerformed(PlayerTrickTypes type, float pointsEarned) {
  // Standing still earns nothing and must not refresh the trick's time either, or the combo would
  // never lapse.
  if (pointsEarned <= 0) return;
  const bool isNewTrick = Since(timeOfLastTrickPerformed) > kSameTrickGap ||
                          type != lastTrickTypePerformed || newMountEntered;
  // Air time starts a combo but never raises one.
  if (currentTrickCombo == 0 || (isNewTrick && type != PlayerTrickTypes::AirTime)) {
    ++currentTrickCombo;
  }
  // The combo is raised before it multiplies. Air time opens it at 1, so a good landing straight
  // after makes it 2 and pays 200 points.
  const float gained = static_cast<float>(currentTrickCombo) * pointsEarned;
  trickPoints += gained;
  lastTrickTypePerformed = type;
  timeOfLastTrickPerformed = Time::Now();
  OnPlayerPerformedTrick.Raise(type, gained, currentTrickCombo);
}

void PlayerScoreTracker::OnPlayerJumped(float /*jumpPercentage*/) {
  // Jumps made in the air or off a wall do not count towards a great jump.
  if (PlayerCharacter::GetPlayerGroundStatus().grounded) jumpedFromGround = true;
}

void PlayerScoreTracker::OnMountEntered() {
  isInMount = newMountEntered = true;
  ++mountsEntered;
}

}  // namespace tg
