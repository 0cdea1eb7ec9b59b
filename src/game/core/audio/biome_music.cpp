/*
 * Chooses the run's music by the current biome and plays it through AudioManager. The player
 * component remembers the biome's kind of music and uses it as an index into its list. The trigger
 * fires once for the player: it stops the music, waits until the player is grounded, then starts
 * the gameplay tune and tells it the biome through a parameter.
 */
#include "game/core/audio/biome_music.h"

#include "game/core/audio/sound_effect.h"
#include "game/core/physics_utilities.h"
#include "game/level/level_generator.h"
#include "game/run/player_character.h"

namespace tg {
namespace {

constexpr const char* kGameplayMusicName = "Gameplay Music";

}  // namespace

REGISTER_COMPONENT(BiomeMusicPlayer);
REGISTER_COMPONENT(BiomeMusicTrigger);

void BiomeMusicPlayer::Describe(Fields& fields) {
  FIELD(playOnStart);
  REQUIRED_FIELD(music);
  OPERATION(PlayMusic);
  OPERATION(SetBiome);
}

void BiomeMusicPlayer::OnStart() {
  if (playOnStart) PlayMusic();
}

void BiomeMusicPlayer::SetBiome() {
  // Without a current biome the last kind stays, and PlayMusic then plays that one.
  const BiomeDefinition* biome = LevelGenerator::GetCurrentBiome();
  if (biome) biomeMusicType = biome->GetMusicType();
}

void BiomeMusicPlayer::PlayMusic() {
  SetBiome();
  ResumeMusic();
}

void BiomeMusicPlayer::ResumeMusic() const {
  const auto kind = static_cast<size_t>(biomeMusicType);
  // A kind past the end of the list, such as 2 with two entries, plays nothing and leaves the
  // current music alone.
  if (kind < music.size()) AudioManager::PlayMusic(music[kind]);
}

void BiomeMusicTrigger::Describe(Fields& fields) {
  REQUIRED_FIELD(gameplayMusic);
  REQUIRED_FIELD(yeehawSound);
}

// The tune holds every biome's score: it is read with the run, not as the fruit lands.
void BiomeMusicTrigger::OnStart() {
  Audio::Load(gameplayMusic->GetEventName());
  Audio::Load(yeehawSound->GetEventName());
}

void BiomeMusicTrigger::OnTriggerEnter(Collider& other) {
  // The exchange is reached only for the player, so other colliders do not use up the single
  // firing.
  if (!PhysicsUtilities::IsPlayer(other) || std::exchange(hasBeenTriggered, true)) return;
  // It must outlive the chunk that held it.
  Object()->SetParent(nullptr);
  AudioManager::Set_MusicParameterValue(kGameplayMusicName, "EndTrigger", 1);
  AudioManager::StopMusic();
  StartRoutine(PlayOnLanding());
}

Routine BiomeMusicTrigger::PlayOnLanding() {
  co_await Until([] { return PlayerCharacter::GetPlayerGroundStatus().grounded; });
  AudioManager::PlayMusic(gameplayMusic);
  AudioManager::PlaySound(yeehawSound);
  if (const BiomeDefinition* biome = LevelGenerator::GetCurrentBiome()) {
    // The parameter is the kind plus one: kind 0 sends 1, kind 2 sends 3.
    AudioManager::Set_MusicParameterValue(kGameplayMusicName, "MidRun",
                                          static_cast<float>(biome->GetMusicType()) + 1);
  }
  Object()->Destroy();
}

}  // namespace tg
