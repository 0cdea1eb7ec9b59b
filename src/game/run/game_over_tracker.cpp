/*
 * StartTracking puts the tracker on a scene object of its own, and its subscription to the
 * player's death lasts from OnEnabled to OnDisabled.
 */
#include "game/run/game_over_tracker.h"

#include "game/run/player_character.h"

namespace tg {

void GameOverTracker::StartTracking() {
  if (instance) LogError("Already Tracking");
  instance = SceneObject::Create("Game Over Tracker (instance)")->AddComponent<GameOverTracker>();
}

void GameOverTracker::OnEnabled() {
  PlayerCharacter::OnPlayerDeath.Add(this, &GameOverTracker::OnPlayerDied);
}

void GameOverTracker::OnDisabled() { PlayerCharacter::OnPlayerDeath.RemoveAll(this); }

}  // namespace tg
