/*
 * Runs several bodies as one character. SpawnFlock creates them and listens to their health, and
 * CharacterUpdate then works in one of two states. While rolling, it averages the positions, drops
 * stragglers and pulls the rest together until a body boards a mount. In the mount, it draws the
 * others to seats around the rider until nobody rides, and EndRide returns to rolling. Dead bodies
 * leave empty entries, so an index stays valid for the flock's life and loops must skip the gaps.
 */
#include "game/run/characters/flock_character.h"

#include "engine/render/camera.h"
#include "game/core/small_utilities.h"
#include "game/run/character_health.h"
#include "game/run/follow_player_camera.h"

namespace tg {
namespace {

constexpr float kMatchSpeedTime = 1;     // Seconds after a ride in which all move as the lead.
constexpr float kRefocusRange = 1000;    // Metres.
constexpr float kSeatRingRadius = 0.5f;  // Metres.
constexpr float kSeatPullGrowth = 40;    // Per second squared.

// Starts at +Z and turns towards +X: index 1 of 4 gives (1, 0, 0). The count must not be zero.
Vector3 OnRing(int index, int count) {
  const float angle = 2 * kPi * static_cast<float>(index) / static_cast<float>(count);
  return {std::sin(angle), 0, std::cos(angle)};
}

// The viewport test alone passes a straggler behind the camera, whose fall into a pit far back
// would then kill the whole flock.
bool IsOnScreen(const RollingMovement& body) {
  // Without a camera a body counts as off screen.
  const Camera* camera = FollowPlayerCamera::GetCamera();
  return camera && SceneObjectUtilities::IsObjectInViewport(body.Object(), camera) &&
         camera->WorldToViewportPoint(body.GetPosition()).z > 0;
}

}  // namespace

std::vector<Vector3> FlockCharacter::SpawnRing(Vector3 center, int count, float radius) {
  std::vector<Vector3> points{center};
  // The centre takes one of the bodies, so five make a ring of four, 90 degrees apart. With a
  // count of one the loop does not run, and nothing is divided by zero.
  for (int i = 1; i < count; ++i) points.push_back(center + radius * OnRing(i, count - 1));
  return points;
}

void FlockCharacter::SpawnFlock(std::span<const BodyTemplate> templates,
                                const MovementConfig* config, const std::vector<Vector3>& points) {
  characters.clear();
  for (int i = 0; i < std::ssize(points); ++i) {
    characters.push_back(SpawnBody(templates[i % templates.size()], config, points[i]));
    ListenForCharacterHealthEvents(i);
  }
  // Health depends on the equipped fruit and its config, not on the template, so the first body's
  // maximum stands for all. The points must not be empty.
  charactersCombinedMaxHealth =
      characters.front()->GetHealthInfo().maxHealth * static_cast<float>(points.size());
  averagedPosition = points.front();
  SwitchFocus(0);
}

void FlockCharacter::ListenForCharacterHealthEvents(int characterIndex) {
  CharacterHealth& health = characters[characterIndex]->GetHealth();
  health.OnPlayerDeath.Add(this, &FlockCharacter::SingleCharacterDied);
  health.OnPlayerDamaged.Add(
      this, [this, characterIndex](float damage) { SingleCharacterHurt(characterIndex, damage); });
}

// Hits on the other bodies are not announced, but they still lower the total in
// GetCharacterHealthInfo.
void FlockCharacter::SingleCharacterHurt(int characterIndex, float damage) {
  if (characterIndex == focusedIndex) CharacterHurt(damage);
}

// A dying body is present until the end of its frame, so the flock's death comes a frame later.
void FlockCharacter::SingleCharacterDied() {
  // During its own death event the lead still exists, so nothing changes yet. On the next rolling
  // update its entry is empty, and this runs again to find a new lead or to declare the flock
  // dead.
  if (!GetLeadBody()) CheckFocusedPlayer();
  if (IsThereACharacter()) return;
  // Stops CharacterUpdate from here on, which would otherwise report the death again on each
  // update.
  areThereCharactersAlive = false;
  PlayerDied();
}

// Picks the living body nearest to the last average, comparing squared distances. If none is
// within range, the old index stays.
void FlockCharacter::CheckFocusedPlayer() {
  int nearest = focusedIndex;
  float best = kRefocusRange * kRefocusRange;
  for (int i = 0; i < std::ssize(characters); ++i) {
    if (!characters[i]) continue;
    const float distance = SquaredLength(characters[i]->GetPosition() - averagedPosition);
    if (distance >= best) continue;
    best = distance;
    nearest = i;
  }
  SwitchFocus(nearest);
}

void FlockCharacter::SwitchFocus(int newIndex) {
  // Removing before adding keeps a single subscription even when the focus returns to the same
  // body; a second one would report each jump twice.
  if (RollingMovement* old = characters[focusedIndex]) old->OnJumped.RemoveAll(this);
  focusedIndex = newIndex;
  if (RollingMovement* lead = characters[newIndex]) {
    lead->OnJumped.Add(this, &Character::PlayerJumped);
  }
}

RollingMovement* FlockCharacter::GetLeadBody() const {
  return characters.empty() ? nullptr : characters[focusedIndex].Get();
}

CharacterHealthInfo FlockCharacter::GetCharacterHealthInfo() const {
  const RollingMovement* lead = GetLeadBody();
  // The maximum stays that of the whole flock: with five bodies of 10, two dead and the rest
  // unhurt, it reads 30 of 50.
  CharacterHealthInfo info{charactersCombinedMaxHealth, 0,
                           lead && lead->GetHealthInfo().isDecaying};
  ForEachLivingBody(
      [&](RollingMovement& body) { info.currentHealth += body.GetHealthInfo().currentHealth; });
  return info;
}

// Every body shakes the camera for itself.
float FlockCharacter::GetScreenShakeIntensityMultiplier() const {
  const auto living = static_cast<float>(CountLivingBodies());
  // Four living bodies each get a quarter, so together they shake like one. The fallback of 1
  // avoids a division by zero.
  return living > 0 ? RollingCharacter::GetScreenShakeIntensityMultiplier() / living : 1;
}

void FlockCharacter::CharacterUpdate() {
  if (!areThereCharactersAlive || characters.empty()) return;
  currentState == CharacterState::InMount ? InMountStateUpdate() : RollingStateUpdate();
}

std::optional<int> FlockCharacter::FindRider() const {
  for (int i = 0; i < std::ssize(characters); ++i) {
    if (characters[i] && characters[i]->HasVehicleReference()) return i;
  }
  return std::nullopt;
}

void FlockCharacter::RollingStateUpdate() {
  const RollingMovement* lead = GetLeadBody();
  if (!lead) return SingleCharacterDied();
  UpdateAveragedPosition(*lead);
  FindRider() ? StartInMount() : ApplyCharacterMagnatism();
}

void FlockCharacter::UpdateAveragedPosition(const RollingMovement& lead) {
  // The lead counts twice. With the lead at 0 and others at 4 and 8 metres, the average is 12 / 4
  // = 3.
  Vector3 sum = lead.GetPosition() * FOCUS_CAMERA_WEIGHT;
  float count = FOCUS_CAMERA_WEIGHT;
  ForEachLivingBody([&](RollingMovement& body) {
    if (&body == &lead || body.HasVehicleReference()) return;
    // The exit time starts at minus infinity, so a flock that has never ridden does not match
    // speeds.
    if (Time::Now() - timeExitedMount < kMatchSpeedTime) body.HardSetVelocity(lead.GetVelocity());
    if (glm::distance(body.GetPosition(), lead.GetPosition()) <= GROUP_DISTANCE) {
      sum += body.GetPosition();
      ++count;
    } else if (!IsOnScreen(body)) {
      // A body that is far away but visible is kept and still pulled in, though it does not count
      // in the average. The lead has returned above and cannot be dropped here.
      body.Object()->Destroy();
    }
  });
  averagedPosition = sum / count;
}

void FlockCharacter::ApplyCharacterMagnatism() {
  ForEachLivingBody([&](RollingMovement& body) {
    const Vector3 offset = averagedPosition - body.GetPosition();
    // The pull grows with the square of the distance: 120 at 2 metres, 480 at 4, before the frame
    // time.
    body.ApplyGradualForce(Normalized(offset) * SquaredLength(offset) * ATTRACTION_FORCE *
                           Time::Delta());
  });
}

void FlockCharacter::StartInMount() {
  // The rider must lead before the seats are worked out, as they are placed around the lead. The
  // caller has just found a rider, so the value is present.
  SwitchFocus(*FindRider());
  ForEachLivingBody([&](RollingMovement& body) {
    const bool rides = body.HasVehicleReference();
    // These bodies are moved by position during the ride, so physics must not move them too.
    // EndRide switches it back on.
    if (!rides) body.DisablePhysics();
    if (!rides && boarding.settlesEveryBody) body.ZeroOutVelocity();
    if (!rides || boarding.settlesEveryBody) body.SetMountedStatus(true);
  });
  timeEnteredMount = Time::Now();
  currentState = CharacterState::InMount;
}

void FlockCharacter::InMountStateUpdate() {
  const float pull = std::min((Time::Now() - timeEnteredMount) * kSeatPullGrowth, boarding.maxPull);
  // Half a second into the ride the pull is 20, so a frame of 0.02 seconds gives 0.4, and a share
  // of 0.5 makes it 0.2 of the way. The clamp keeps a long frame from overshooting the seat.
  const float step = boarding.pullShare * Clamp01(pull * Time::Delta());
  const RollingMovement* lead = GetLeadBody();
  const int count = static_cast<int>(characters.size());
  for (int i = 0; i < count; ++i) {
    const RollingMovement* body = characters[i];
    if (!lead || !body || body->HasVehicleReference()) continue;
    // The rider's index has a seat as well, which stays empty.
    const Vector3 seat = lead->GetPosition() + kSeatRingRadius * OnRing(i, count);
    body->Object()->SetPosition(Lerp(body->GetPosition(), seat, step));
  }
  if (const std::optional<int> rider = FindRider()) {
    averagedPosition = characters[*rider]->GetPosition();
  } else {
    EndRide();
  }
}

void FlockCharacter::EndRide() {
  const RollingMovement* lead = GetLeadBody();
  ForEachLivingBody([&](RollingMovement& body) {
    body.SetMountedStatus(false);
    body.EnablePhysics();
    if (lead) body.HardSetVelocity(lead->GetVelocity());
  });
  // Opens the short period in which UpdateAveragedPosition gives the bodies the lead's velocity.
  timeExitedMount = Time::Now();
  StartRolling();
}

}  // namespace tg
