// Measures the run: distance, scrap, mounts, air time, wall rides and trick points with their
// combo. The totals grow across revives. Each getter gives 0 outside a run.
#pragma once

#include "engine/scene/singleton.h"
#include "game/run/body_status.h"

namespace tg {

enum class PlayerTrickTypes { None, WallRide, MountCombo, AirTime, GoodLanding, GreatJump };

class PlayerScoreTracker : public Component, public Singleton<PlayerScoreTracker> {
 public:
  // With the points gained and the combo. A lasting trick raises it every frame.
  static inline Event<PlayerTrickTypes, float, int> OnPlayerPerformedTrick;
  static inline Event<> OnScrapCollected;

  static void StartTracking();
  static void AddCoinValue(int coinValue);
  // Sends the totals of a run that has ended in a sale to analytics.
  static void ReportGameOver();

  // Metres down the mountain, counted on from the cannon's starting distance.
  static float GetDistanceTravelled() { return instance ? instance->distanceTravelled : 0; }
  static int GetScrapCollected() { return instance ? instance->scrapCollected : 0; }
  static float GetTotalAirTime() { return instance ? instance->airTime : 0; }
  static float GetDistanceWallRidden() { return instance ? instance->distanceWallRidden : 0; }
  static float GetTrickPoints() { return instance ? instance->trickPoints : 0; }
  static int GetMountsEntered() { return instance ? instance->mountsEntered : 0; }
  static PlayerTrickTypes GetLastTrickType() { return lastTrickTypePerformed; }

  void CheckAchievement(float currentRollDistance, float waitTime);

  void OnEnabled() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisabled() override;

 private:
  static constexpr float minimumWallRideTimeForTrick = 0.2f;
  static constexpr float metersToWallRidePointsRate = 10;
  static constexpr float metersToMountPointRate = 2;
  static constexpr float comboContinueGracePeriod = 0.2f;
  static constexpr float minimumTimeInAirForAirTimeScore = 1.5f;
  static constexpr float metersToAirTimeScore = 2;

  static inline PlayerTrickTypes lastTrickTypePerformed = PlayerTrickTypes::None;

  void TrackGroundingVariables(const GroundStatus& ground);
  void TrackWallRideVariables();
  void TrackTrickCombo(const GroundStatus& ground);
  void CheckForMountTrick(float advance);
  bool CheckForWallRideTrick(float advance);
  void CheckForAirtimeTrick(const GroundStatus& ground, float advance);
  void ScoreLanding(const GroundStatus& ground);
  void TrickPerformed(PlayerTrickTypes type, float pointsEarned);
  void OnPlayerJumped(float jumpPercentage);
  void OnMountEntered();
  void OnMountExited() { isInMount = false; }

  float distanceTravelled = 0;
  float startingDistance = 0;
  float distanceWallRidden = 0;
  int scrapCollected = 0;
  int mountsEntered = 0;
  float airTime = 0;
  float trickPoints = 0;
  int currentTrickCombo = 0;
  float timeOfLastTrickPerformed = 0;
  Vector3 previousPosition{0};
  WallStickStatus previousWallStickStatus;
  GroundStatus greatJumpGroundStatus;
  float timeOfLastWallRideStart = 0;
  float timeLastInAir = 0;
  float timeLastOnGround = 0;
  bool jumpedFromGround = false;
  bool isInMount = false;
  bool newMountEntered = false;
  bool checkForAchievement = true;
  float beginningTotalDistanceTraveled = 0;
};

}  // namespace tg
