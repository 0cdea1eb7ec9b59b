/*
 * Builds a tilted ground, puts the real player on it and records tricks and deaths from the game's
 * events. A test calls Roll first, because the other helpers read the position or the bodies of
 * the player that it spawns. Objects are placed by the same slope formula that tilts the ground.
 */
#include "support/slope_test.h"

#include "game/profile/player_profile_handler.h"
#include "game/run/game_over_tracker.h"

namespace tg {

SlopeTest::SlopeTest() {
  PlayerProfileHandler::InitializePlayerProfile();
  // The box is 20 thick with its centre at -10, so its top face passes through the origin, and the
  // tilt about that point gives a surface at y = -kSlope * z. Before the tilt it reaches from z =
  // -500 to 8500.
  Spawn("{layer: Ground, BoxCollider: {size: [2000, 20, 9000], center: [0, -10, 4000]}}")
      ->SetRotation(LookRotation({0, -kSlope, 1}));
  PlayerScoreTracker::OnPlayerPerformedTrick.Add(&listener,
                                                 [this](auto type, float points, int combo) {
                                                   tricks.push_back({type, points, combo});
                                                 });
  GameOverTracker::OnGameOver.Add(&listener, [this] { ++deaths; });
}

void SlopeTest::Roll(const std::string& fruitName) {
  PlayerCharacter::EquipNewFruit({Assets::Find<FruitDefinition>(fruitName), ""});
  Spawn("{use: Run Player, position: [0, 1, 0]}");
  Wait(2);
  // Forgets tricks counted while the fruit landed; `deaths` is not reset.
  tricks.clear();
}

SceneObject* SlopeTest::PutAhead(const std::string& yaml, const Vector3& offset) {
  const float z = Position().z + offset.z;
  SceneObject* object = Spawn(yaml);
  // The height is measured straight up from the slope: with the fruit at z = 40 and an offset of
  // (0, 1, 20), z is 60 and y is 1 - 15 = -14. A position written in the YAML is overwritten.
  object->SetPosition({Position().x + offset.x, offset.y - kSlope * z, z});
  object->SetRotation(LookRotation({0, -kSlope, 1}));
  return object;
}

void SlopeTest::Flick(Vector2 travel) {
  constexpr int kFrames = 6;
  Playtest::Down(kThumb);
  for (int frame = 1; frame <= kFrames; ++frame) {
    // Each step covers a sixth of the travel, and the last is 6/6, so the finger lifts at exactly
    // the full distance.
    Playtest::Move(kThumb + travel * (static_cast<float>(frame) / kFrames));
  }
  Playtest::Up();
}

void SlopeTest::HoldAndRelease(double seconds) {
  Playtest::Down(kThumb);
  Wait(seconds);
  Playtest::Up();
}

void SlopeTest::Await(const std::function<bool()>& condition, double mostSeconds) {
  EXPECT_TRUE(Playtest::WaitUntil(condition, mostSeconds)) << "waited in vain";
}

int SlopeTest::LivingBodies() {
  // A lost body leaves a null entry in the list, so the list's size alone would count too many.
  return std::ranges::count_if(Fruit().GetBodies(),
                               [](RollingMovement* body) { return body != nullptr; });
}

// Joins only neighbours of the same type: A A B A becomes A B A.
std::vector<PlayerTrickTypes> SlopeTest::TrickKinds() const {
  std::vector<PlayerTrickTypes> kinds;
  for (const Trick& trick : tricks) {
    if (kinds.empty() || kinds.back() != trick.type) kinds.push_back(trick.type);
  }
  return kinds;
}

}  // namespace tg
