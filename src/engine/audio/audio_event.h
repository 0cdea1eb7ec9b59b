// What can be played: clips of sound, and the events that say how. The bake makes both.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/assets/asset.h"

namespace tg {

class AudioClip : public Asset {
 public:
  void Describe(Fields& fields) override;
  void OnLoaded(Fields& fields) override;

  // The encoded sound. A long one, as music is, stays in memory only while something holds it,
  // and is read from its bundle again when next asked for.
  std::shared_ptr<const std::string> Ogg() const;

  std::vector<float> phraseEnds;  // Of a tune: seconds into it at which each of its phrases ends.

 private:
  std::string ogg;  // Only while loading.
  std::shared_ptr<const std::string> kept;
  mutable std::weak_ptr<const std::string> shared;
};

// The bytes of an `AudioClip::Ogg`, as `OggReader` reads them.
std::span<const uint8_t> BytesOf(const std::string& ogg);

// A named number that the game sets on a playing event.
struct AudioParameter {
  void Describe(Fields& fields);
  float VolumeAt(float value) const;
  float PitchAt(float value) const;

  std::string name;
  float initial = 0;
  std::vector<float> volume;  // Spread over the values 0 to 1.
  std::vector<float> pitch;   // Likewise; 2 is an octave up.
  bool picksLayer = false;    // The value 1 plays the first layer, and so on.
  bool endsPhrase = false;    // At 1 the music ends with the phrase of its tune that plays.
};

struct AudioLayer {
  void Describe(Fields& fields);

  const AudioClip* intro = nullptr;  // Only of streamed events; plays once before the clip.
  const AudioClip* clip = nullptr;
};

// Its name is its path, as "event:/Music/Menu".
class AudioEvent : public Asset {
 public:
  void Describe(Fields& fields) override;

  std::string group;  // The path of its volume group.
  std::vector<AudioLayer> layers;
  std::vector<AudioParameter> parameters;
  bool loops = false;
  bool streamed = false;
  float fadeIn = 0;          // Seconds.
  float fadeOut = 0.15f;     // Seconds.
  float range = 25;          // Metres within which it is at full volume.
  float vary = 0;            // Semitones of random pitch.
  float climb = 0;           // Semitones that each quick repeat is higher than the last.
  float climbWindow = 0.6f;  // Seconds within which a repeat counts as quick.
};

}  // namespace tg
