// Turns the death of the run's character into the game-over event.
#pragma once

#include "engine/scene/singleton.h"

namespace tg {

class GameOverTracker : public Component, public Singleton<GameOverTracker> {
 public:
  static inline Event<> OnGameOver;

  static void StartTracking();

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnPlayerDied() { OnGameOver.Raise(); }
};

}  // namespace tg
