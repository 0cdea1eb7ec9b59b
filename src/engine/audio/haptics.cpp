/*
 * Finds a vibration motor on first use, remembers the result for the whole process, and plays a
 * fixed pulse for each kind of feedback.
 */
#include "engine/audio/haptics.h"

#include <SDL.h>

namespace tg {
namespace {

struct Pulse {
  float strength;
  Uint32 milliseconds;
};

// In the order of Haptics::Kind.
constexpr Pulse kPulses[] = {{0.25f, 10}, {0.5f, 60},  {0.7f, 90}, {0.9f, 140},
                             {0.35f, 20}, {0.65f, 35}, {1, 60},    {1, 300}};

// SDL closes it when the host shuts down.
SDL_Haptic* OpenMotor() {
  const bool hasHost = SDL_WasInit(SDL_INIT_VIDEO) != 0;
  // The tests run in order: devices can be counted only once the haptic subsystem has started.
  if (!hasHost || SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return nullptr;
  SDL_Haptic* motor = SDL_HapticOpen(0);
  return motor && SDL_HapticRumbleInit(motor) == 0 ? motor : nullptr;
}

SDL_Haptic* Motor() {
  static SDL_Haptic* const motor = OpenMotor();
  // The remembered pointer outlives SDL's shutdown, so it is handed out only while the subsystem
  // runs.
  return SDL_WasInit(SDL_INIT_HAPTIC) ? motor : nullptr;
}

}  // namespace

void Haptics::Initialise() { Motor(); }

void Haptics::Play(Kind kind) {
  const Pulse& pulse = kPulses[static_cast<int>(kind)];
  if (SDL_Haptic* motor = Motor()) SDL_HapticRumblePlay(motor, pulse.strength, pulse.milliseconds);
  OnPlayed.Raise(kind);
}

}  // namespace tg
