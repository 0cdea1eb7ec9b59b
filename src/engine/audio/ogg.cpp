/*
 * Encodes and decodes Ogg Vorbis through libsndfile, which is given callbacks on a MemoryFile in
 * place of a file on disk. Writing appends to one vector; reading walks a borrowed span. The
 * library keeps the MemoryFile's address, so that object must stay where it is and outlive the
 * open SoundFile.
 */
#include "engine/audio/ogg.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>

namespace tg {
namespace {

constexpr double kQuality = 0.3;

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

// Reads from `bytes`, or appends to `written`.
struct MemoryFile {
  std::span<const uint8_t> bytes;
  std::vector<uint8_t> written;
  sf_count_t position = 0;

  static MemoryFile& Of(void* file) { return *static_cast<MemoryFile*>(file); }
  // While encoding, `bytes` is empty, so the length and every seek come out as 0, and Write
  // appends regardless of position.
  static sf_count_t Length(void* file) { return std::ssize(Of(file).bytes); }
  static sf_count_t Tell(void* file) { return Of(file).position; }

  static sf_count_t Seek(sf_count_t offset, int whence, void* file) {
    const sf_count_t base = whence == SEEK_CUR ? Tell(file) : whence == SEEK_END ? Length(file) : 0;
    return Of(file).position = std::clamp<sf_count_t>(base + offset, 0, Length(file));
  }

  static sf_count_t Read(void* target, sf_count_t count, void* file) {
    // Near the end the count shrinks to what is left: at position 90 of 100, a request for 32
    // gives 10, and the next gives 0.
    count = std::min(count, Length(file) - Tell(file));
    std::copy_n(Of(file).bytes.begin() + Tell(file), count, static_cast<uint8_t*>(target));
    Of(file).position += count;
    return count;
  }

  static sf_count_t Write(const void* source, sf_count_t count, void* file) {
    std::copy_n(static_cast<const uint8_t*>(source), count, std::back_inserter(Of(file).written));
    return count;
  }

  SoundFile Open(int mode, SF_INFO& info) {
    SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
    return {sf_open_virtual(&io, mode, &info, this), &sf_close};
  }
};

}  // namespace

std::vector<uint8_t> EncodeOgg(const std::vector<std::vector<float>>& channels, int sampleRate) {
  // The encoder overflows its stack when it is handed a long recording at once.
  constexpr size_t kBlockFrames = 4096;
  MemoryFile memory;
  SF_INFO info{};
  info.samplerate = sampleRate;
  info.channels = static_cast<int>(channels.size());
  info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  SoundFile file = memory.Open(SFM_WRITE, info);
  double quality = kQuality;
  sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
  // There must be at least one channel, and the first one's length decides how much is read from
  // them all.
  const size_t frames = channels.front().size();
  // 10000 frames go out as blocks of 4096, 4096 and 1808, each interleaved frame by frame.
  for (size_t start = 0; start < frames; start += kBlockFrames) {
    std::vector<float> block;
    for (size_t frame = start; frame < std::min(start + kBlockFrames, frames); ++frame) {
      for (const std::vector<float>& channel : channels) block.push_back(channel[frame]);
    }
    sf_write_float(file.get(), block.data(), std::ssize(block));
  }
  // Closing makes the encoder write its last pages, so it has to happen before `written` is moved
  // out.
  file.reset();
  return std::move(memory.written);
}

struct OggReader::Decoder {
  MemoryFile memory;
  SF_INFO info{};
  // Declared last, so that it closes while `memory` still exists. The decoder lives on the heap,
  // which keeps that address fixed.
  SoundFile file{nullptr, &sf_close};
};

OggReader::OggReader(std::span<const uint8_t> bytes) : decoder(std::make_unique<Decoder>()) {
  decoder->memory.bytes = bytes;
  decoder->file = decoder->memory.Open(SFM_READ, decoder->info);
}

OggReader::~OggReader() = default;

int OggReader::Channels() const { return decoder->info.channels; }

int OggReader::SampleRate() const { return decoder->info.samplerate; }

size_t OggReader::FrameCount() const { return static_cast<size_t>(decoder->info.frames); }

std::vector<int16_t> OggReader::Read(size_t frames) {
  if (!decoder->file) return {};
  std::vector<int16_t> samples(frames * Channels());
  // Cuts the vector to the samples really decoded, which leaves it empty at the end of the sound.
  samples.resize(sf_read_short(decoder->file.get(), samples.data(), std::ssize(samples)));
  return samples;
}

}  // namespace tg
