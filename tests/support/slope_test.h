// The real player and camera on a bare, endless slope, onto which a test puts what it needs.
#pragma once

#include "game/run/player_character.h"
#include "game/run/player_score_tracker.h"
#include "game/run/rolling_movement.h"
#include "support/engine_test.h"

namespace tg {

class SlopeTest : public EngineTest {
 protected:
  struct Trick {
    PlayerTrickTypes type;
    float points;
    int combo;
  };

  static constexpr float kSlope = 0.25f;
  static constexpr Vector2 kThumb{0.5f, 0.3f};

  SlopeTest();

  // Starts the run and lets the fruit land and settle.
  void Roll(const std::string& fruitName);
  // `offset` is metres right of the fruit, above the slope, and ahead of the fruit.
  static SceneObject* PutAhead(const std::string& yaml, const Vector3& offset);

  // `travel` is in fractions of the screen.
  static void Flick(Vector2 travel);
  static void HoldAndRelease(double seconds);
  // Fails the test if the condition does not come to hold.
  static void Await(const std::function<bool()>& condition, double mostSeconds = 5);

  static Character& Fruit() { return *PlayerCharacter::GetCharacter(); }
  static RollingMovement& Body() { return *Fruit().GetLeadBody(); }
  static Vector3 Position() { return PlayerCharacter::GetPlayerPosition(); }
  static float Speed() { return glm::length(PlayerCharacter::GetPlayerVelocity()); }
  static float Height() { return Position().y + kSlope * Position().z; }
  static bool IsGrounded() { return PlayerCharacter::GetPlayerGroundStatus().grounded; }
  static bool IsMounted() { return Body().HasVehicleReference(); }
  static CharacterHealthInfo Health() { return PlayerCharacter::GetCharacterHealthInfo(); }
  static int LivingBodies();
  // Each lasting trick once, in order.
  std::vector<PlayerTrickTypes> TrickKinds() const;

  std::vector<Trick> tricks;
  int deaths = 0;

 private:
  Tracked listener;
};

}  // namespace tg
