/*
 * Keeps the wanted time scale in the scene's instance and hands it to the engine once a frame. The
 * static calls change that state only, so a pause or a punch reaches the clock at the next
 * OnFrame.
 */
#include "game/core/timescale_manager.h"
#include "engine/render/shader.h"
#include "game/core/audio/audio_manager.h"

namespace tg {

void TimescaleManager::Pause() {
  Current().paused = true;
  AudioManager::StopAllSoundEffects();
  AudioManager::MuffleSound();
}

void TimescaleManager::UnPause() {
  Current().paused = false;
  AudioManager::UnMuffleSound();
}

bool TimescaleManager::IsPaused() { return Current().paused; }

void TimescaleManager::SloMoPunch(float sloMoTimeScale) {
  TimescaleManager& manager = Current();
  if (Time::Now() - manager.timeOfLastSloMoEvent <= minTimeBetweenSloMoEvents) return;
  manager.timeScale = sloMoTimeScale;
  manager.timeOfLastSloMoEvent = Time::Now();
}

void TimescaleManager::SetFrameTimescale(float newTimeScale) { Current().timeScale = newTimeScale; }

void TimescaleManager::OnCreated() { ClaimInstance() ? Time::SetScale(timeScale) : Remove(); }

void TimescaleManager::OnFrame() {
  if (paused) {
    // Game time stands still at scale 0, so this difference grows with real time.
    Shader::SetGlobalFloat("_UnscaledTime", Time::RealNow() - Time::Now());
    Time::SetScale(0);
    return;
  }
  Time::SetScale(timeScale);
  const float realtimeDeltaTime = Time::RealDelta();
  // The engine got the scale before this step, so a punch lasts one frame at full strength. From
  // 0.2, a real delta of 0.02 s adds 0.17 and gives 0.37.
  if (timeScale < 1)
    timeScale = MoveTowards(timeScale, 1.f, realtimeDeltaTime * timeScaleReturnSpeed);
}

void PauseHold::Take() {
  if (TimescaleManager::IsPaused()) return;
  isHeld = true;
  TimescaleManager::Pause();
}

void PauseHold::Release() {
  // The exchange clears the hold, so a second Release cannot end a pause that someone else began.
  if (std::exchange(isHeld, false)) TimescaleManager::UnPause();
}

}  // namespace tg
