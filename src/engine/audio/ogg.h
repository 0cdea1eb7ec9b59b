// Ogg Vorbis in memory: the bake writes it and the mixer reads it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace tg {

// `channels` holds one run of samples per channel, all of the same length.
std::vector<uint8_t> EncodeOgg(const std::vector<std::vector<float>>& channels, int sampleRate);

class OggReader {
 public:
  // The bytes must outlive the reader. Bytes that are not Ogg read as an empty sound.
  explicit OggReader(std::span<const uint8_t> bytes);
  ~OggReader();

  int Channels() const;
  int SampleRate() const;
  size_t FrameCount() const;
  // The next frames, interleaved; fewer at the end, then none.
  std::vector<int16_t> Read(size_t frames);

 private:
  struct Decoder;
  std::unique_ptr<Decoder> decoder;
};

}  // namespace tg
