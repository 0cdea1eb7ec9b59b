// The run's music, which follows the biome.
#pragma once

#include "engine/scene/component.h"
#include "game/level/biome_definition.h"

namespace tg {

class MusicReference;
class SoundEffect;

class BiomeMusicPlayer : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

  // Reads the current biome's kind of music.
  void SetBiome();
  void PlayMusic();
  // What it played last: the path may have gone on into a biome that the fruit has not reached.
  void ResumeMusic() const;

 private:
  bool playOnStart = true;
  std::vector<const MusicReference*> music;  // By kind.
  BiomeDefinition::MusicType biomeMusicType = BiomeDefinition::MusicType::MooMeadows;
};

// A trigger volume that cuts the music, and starts the biome's tune when the player next lands.
class BiomeMusicTrigger : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine PlayOnLanding();

  const MusicReference* gameplayMusic = nullptr;
  const SoundEffect* yeehawSound = nullptr;
  bool hasBeenTriggered = false;
};

}  // namespace tg
