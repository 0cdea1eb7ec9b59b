/*
 * Moves the camera after the player and layers jiggle and shake on top. The eased pose lives in
 * cameraPosition and cameraRotation, and the offsets are added only when it is shown, so they
 * never feed back into the following. Other code reaches the camera through static functions,
 * which act on the one instance set in OnCreated and do nothing, or return null or zero, before
 * that. Each late frame first lets shake and jiggle decay, then moves the camera, then updates the
 * field of view and the screen particles.
 */
#include "game/run/follow_player_camera.h"

#include "engine/base/random.h"
#include "engine/effects/animator.h"
#include "engine/effects/particle_system.h"
#include "engine/render/camera.h"
#include "game/core/haptics_handler.h"
#include "game/run/player_character.h"

namespace tg {
namespace {

constexpr float kFeltShake = 0.04f;
constexpr float kHardShake = 0.5f;
constexpr float kDownhillShare = 0.5f;  // Of the motion, above which the camera looks along it.
constexpr float kAxisPhase = 10;        // Radians between the shakes of two axes.
constexpr float kPositionNoiseStride = 2;
constexpr float kRotationNoiseStride = 10;

}  // namespace

REGISTER_COMPONENT(FollowPlayerCamera);

void FollowPlayerCamera::Describe(Fields& fields) {
  FIELD(followBehindDistance);
  FIELD(startingHeight);
  FIELD(minimumHeight);
  FIELD(positionLerpSpeed);
  FIELD(lookLerpSpeed);
  FIELD(wallRideLookOffset);
  FIELD(velocityLookInfluence);
  FIELD(extraFOVLimit);
  FIELD(FOVLerpSpeed);
  FIELD(maxReferenceSpeed);
  FIELD(cameraJiggleStrength);
  FIELD(jiggleSpringTension);
  FIELD(jiggleDamping);
  FIELD(maxJiggleHit);
  FIELD(minTimeBetweenBigJiggles);
  REQUIRED_FIELD(speedLines);
  REQUIRED_FIELD(decayParticelSystem_Dark);
  REQUIRED_FIELD(decayParticelSystem_Red);
  REQUIRED_FIELD(hurtParticleTemplate_Spikes);
  REQUIRED_FIELD(hurtParticleTemplate_Skulls);
  REQUIRED_FIELD(hurtParticleParent_Spikes);
  REQUIRED_FIELD(hurtParticleParent_Skulls);
  REQUIRED_FIELD(AC_DecayParticle);
}

void FollowPlayerCamera::OnCreated() {
  instance = this;
  currentHeight = startingHeight;
  // The pose starts from where the scene has placed the camera, so following begins without a
  // jump.
  cameraPosition = Object()->Position();
  cameraRotation = Object()->Rotation();
  targetCamera = Object()->GetOrAddComponent<Camera>();
  startingFOV = targetCamera->fieldOfView;
}

void FollowPlayerCamera::OnEnabled() {
  PlayerCharacter::OnEntryPointEffects.Add(this, &FollowPlayerCamera::ReverseCameraDirection);
  PlayerCharacter::OnEntryPointEffectsUndone.Add(this, &FollowPlayerCamera::ResumeFollowing);
  PlayerCharacter::OnPlayerEnteredMarket.Add(this, &FollowPlayerCamera::DisableParticlesEffects);
  PlayerCharacter::OnPlayerHurt.Add(this, &FollowPlayerCamera::HurtParticleEffect);
}

void FollowPlayerCamera::OnDisabled() {
  PlayerCharacter::OnEntryPointEffects.RemoveAll(this);
  PlayerCharacter::OnEntryPointEffectsUndone.RemoveAll(this);
  PlayerCharacter::OnPlayerEnteredMarket.RemoveAll(this);
  PlayerCharacter::OnPlayerHurt.RemoveAll(this);
}

void FollowPlayerCamera::OnLateFrame() {
  ShakeUpdate();
  JiggleUpdate();
  UpdateDecayParticleEffect();
  if (PlayerCharacter::IsThereAPlayer()) {
    // Has to run before UpdateFOV, as it refreshes the playerSpeed used there.
    UpdatePositionAndRotation();
    UpdateFOV();
  } else {
    // Without a player the pose stands still, but the shake goes on, so the tremor of a death can
    // still play out.
    Show(cameraPosition);
  }
  UpdateMaxSpeedEffects();
}

void FollowPlayerCamera::UpdatePositionAndRotation() {
  const Vector3 position = PlayerCharacter::GetPlayerPosition();
  const Vector3 velocity = PlayerCharacter::GetPlayerVelocity();
  playerSpeed = glm::length(velocity);
  const Vector3 target = position - kForward * followBehindDistance + kUp * currentHeight;
  // cameraSlowDownValue scales only this step. While it holds the camera back, the view still
  // turns towards the player.
  cameraPosition =
      Lerp(cameraPosition, target, positionLerpSpeed * Time::Delta() * cameraSlowDownValue);
  // Gaze measures from cameraPosition, so the position has to be moved first.
  cameraRotation = Lerp(cameraRotation, Gaze(position, velocity), lookLerpSpeed * Time::Delta());
  Show(AddJiggleToPosition(cameraPosition));
}

Quaternion FollowPlayerCamera::Gaze(Vector3 position, Vector3 velocity) const {
  const WallStickStatus wall = PlayerCharacter::GetPlayerWallStickStatus();
  if (wall.isWallRiding) position += wall.wallNormal * wallRideLookOffset;
  const Quaternion atPlayer = LookRotation(position - cameraPosition);
  // Only motion mostly along positive z bends the view. The limit of 0.5 is the cosine of 60
  // degrees, so a body moving more than 60 degrees off straight ahead is simply looked at.
  if (Normalized(velocity).z <= kDownhillShare) return atPlayer;
  return Lerp(atPlayer, LookRotation(velocity), velocityLookInfluence);
}

void FollowPlayerCamera::Show(Vector3 position) {
  Object()->SetPosition(AddShakeToPosition(position));
  Object()->SetRotation(AddShakeToRotation(cameraRotation));
}

void FollowPlayerCamera::UpdateFOV() {
  // Widens in proportion to speed and stops at extraFOVLimit: at half of maxReferenceSpeed, half
  // of the extra angle is added.
  const float goal = startingFOV + Clamp01(playerSpeed / maxReferenceSpeed) * extraFOVLimit;
  targetCamera->fieldOfView = Lerp(targetCamera->fieldOfView, goal, Time::Delta() * FOVLerpSpeed);
}

void FollowPlayerCamera::UpdateHeight() {
  const float lowered = currentHeight * (1 - Clamp01(playerSpeed / maxReferenceSpeed));
  currentHeight = std::clamp(lowered, minimumHeight, startingHeight);
}

void FollowPlayerCamera::HardSetCameraPosition(Vector3 focusPosition) {
  if (instance) instance->Local_HardSetCameraPosition(focusPosition);
}

void FollowPlayerCamera::Local_HardSetCameraPosition(Vector3 focusPosition) {
  // Sets the eased pose as well as the object. If only the object were moved, the next late frame
  // would put it back near its old place.
  cameraPosition = focusPosition - kForward * followBehindDistance + kUp * startingHeight;
  cameraRotation = LookRotation(focusPosition - cameraPosition);
  Object()->SetPosition(cameraPosition);
  Object()->SetRotation(cameraRotation);
}

Camera* FollowPlayerCamera::GetCamera() {
  return instance ? instance->targetCamera.Get() : nullptr;
}

Vector3 FollowPlayerCamera::GetCameraPosition() {
  // The position as shown, with shake and jiggle included.
  return instance ? instance->Object()->Position() : Vector3(0);
}

void FollowPlayerCamera::ShakePlayerCamera(float intensity) {
  if (!instance) return;
  // The vibration is chosen from the raw intensity, before the character's multiplier. An
  // intensity of 0.04 is not felt, 0.3 gives the light impact, and 0.5 or more the medium one.
  if (intensity > kFeltShake) {
    using enum HapticsHandler::VibrateType;
    HapticsHandler::Vibrate(intensity < kHardShake ? LightImpact : MediumImpact);
  }
  // Shakes add up; the next ShakeUpdate cuts the sum to MAX_SHAKE.
  instance->currentShakeAmount += PlayerCharacter::GetCharacterScreenShakeMultiplier() * intensity;
}

// Takes the larger value instead of adding, so a source that calls this every frame holds a steady
// level. It must keep calling, as ShakeUpdate wears the amount down each frame.
void FollowPlayerCamera::SetMinimumShakeForFrame(float intensity) {
  if (!instance) return;
  instance->currentShakeAmount =
      std::max(instance->currentShakeAmount,
               PlayerCharacter::GetCharacterScreenShakeMultiplier() * intensity);
}

void FollowPlayerCamera::ShakeUpdate() {
  currentShakeAmount =
      std::clamp(currentShakeAmount - Time::Delta() * SHAKE_FALLOFF_SPEED, 0.0f, MAX_SHAKE);
}

// Each axis gets its own place in the noise and its own phase of the sine, or all three would move
// together along one diagonal. The result scales with currentShakeAmount, so it is zero once the
// shake has died away.
Vector3 FollowPlayerCamera::Shake(float noiseStride) const {
  const float phase = Time::Now() * SHAKE_FREQUENCY;
  const auto along = [&](float axis) {
    const float at = phase + axis * noiseStride;
    return Noise(at, at) * std::sin(phase + axis * kAxisPhase);
  };
  return currentShakeAmount * SHAKE_AMPLITUDE * Vector3(along(0), along(1), along(2));
}

Vector3 FollowPlayerCamera::AddShakeToPosition(Vector3 position) const {
  return position + Shake(kPositionNoiseStride);
}

Quaternion FollowPlayerCamera::AddShakeToRotation(Quaternion rotation) const {
  // The same kind of offset read as Euler angles, applied in the camera's own axes.
  return rotation * Euler(Shake(kRotationNoiseStride));
}

void FollowPlayerCamera::JigglePlayerCamera(Vector3 pushDirection) {
  if (instance) instance->JiggleCamera(pushDirection);
}

void FollowPlayerCamera::JiggleCamera(Vector3 push) {
  if (glm::length(push) > maxJiggleHit) push = Normalized(push) * maxJiggleHit;
  // A push counts in full only after minTimeBetweenBigJiggles, which must be above zero. Halfway
  // through that time it counts half, and a second push in the same frame adds nothing. Every
  // push, however weak, restarts the wait, so a body rattling over rough ground does not build up
  // a large swing.
  const float recovered = Clamp01((Time::Now() - timeOfLastJiggle) / minTimeBetweenBigJiggles);
  cameraJiggleVelocity += push * recovered * cameraJiggleStrength *
                          PlayerCharacter::GetCharacterScreenJiggleMultiplier();
  timeOfLastJiggle = Time::Now();
}

void FollowPlayerCamera::JiggleUpdate() {
  cameraJiggleVelocity -=
      cameraJiggleOffset * jiggleSpringTension + cameraJiggleVelocity * jiggleDamping;
  cameraJiggleOffset += cameraJiggleVelocity * Time::Delta();
}

void FollowPlayerCamera::UpdateMaxSpeedEffects() {
  const bool isFast = PlayerCharacter::IsAtSpeedLinesSpeed();
  if (isFast == speedLines->IsPlaying()) return;
  if (!isFast) speedLines->Stop();
  // While the camera is held the lines stay off even at speed. The mismatch is tested again each
  // frame, so they start as soon as following resumes.
  if (isFast && cameraSlowDownValue == kFollowing) speedLines->Play();
}

void FollowPlayerCamera::UpdateDecayParticleEffect() {
  const bool isDecaying = PlayerCharacter::GetCharacterHealthInfo().isDecaying;
  // The exchange stands first so that it runs every frame; only the change from healthy to
  // decaying sets the start time.
  if (!std::exchange(cachedDecayStatus, isDecaying) && isDecaying) timeOfDecayStart = Time::Now();
  // Holds back only the start of the effect, so a short decay never shows. When decay ends, the
  // flag below is cleared at once.
  if (isDecaying && Time::Now() - timeOfDecayStart <= DECAY_EFFECT_DELAY) return;
  // With neither a dead nor a living player, the animator keeps its last state.
  if (PlayerCharacter::IsPlayerDead()) {
    AC_DecayParticle->SetBool("isDecaying", false);
  } else if (PlayerCharacter::IsThereAPlayer()) {
    AC_DecayParticle->SetBool("isDecaying", isDecaying);
  }
}

void FollowPlayerCamera::HurtParticleEffect(float /*damageTaken*/) {
  // Both systems are made together at the first injury, so testing one stands for both; later
  // injuries reuse them.
  if (!hurtEffect_Skulls) {
    hurtEffect_Skulls = Instantiate(hurtParticleTemplate_Skulls, hurtParticleParent_Skulls);
    hurtEffect_Spikes = Instantiate(hurtParticleTemplate_Spikes, hurtParticleParent_Spikes);
  }
  hurtEffect_Skulls->Play();
  hurtEffect_Spikes->Play();
  AC_DecayParticle->SetTrigger("Hurt");
}

void FollowPlayerCamera::SetParticleEffectsActive(bool active) {
  decayParticelSystem_Dark->Object()->SetActive(active);
  decayParticelSystem_Red->Object()->SetActive(active);
  hurtParticleParent_Skulls->SetActive(active);
}

// Turns nothing around: it sets the follow speed to kStopped and ends the speed lines, which stay
// off until ResumeFollowing.
void FollowPlayerCamera::ReverseCameraDirection() {
  cameraSlowDownValue = kStopped;
  speedLines->Stop();
}

void FollowPlayerCamera::ResumeFollowing() {
  cameraSlowDownValue = kFollowing;
  SetParticleEffectsActive(true);
}

}  // namespace tg
