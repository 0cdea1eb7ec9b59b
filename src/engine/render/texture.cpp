#include "engine/render/texture.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

#include "engine/base/compression.h"
#include "engine/base/device.h"
#include "engine/base/log.h"
#include "engine/render/gl/gpu_resources.h"

namespace tg {

REGISTER_ASSET(Texture);

Pixels Pixels::Blank(int width, int height, int channels) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  return {width, height, channels, std::vector<uint8_t>(size_t{1} * width * height * channels)};
}

std::string Pixels::ToPng() const {
  std::string png;
  if (bytes.empty()) return png;
  const auto append = [](void* target, void* data, int size) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
  };
  stbi_flip_vertically_on_write(true);
  stbi_write_png_to_func(append, &png, width, height, channels, bytes.data(), width * channels);
  return png;
}

Node Pixels::ToNode() const {
  Node node;
  node.Set("width", Node::Number(width));
  node.Set("height", Node::Number(height));
  node.Set("channels", Node::Number(channels));
  node.Set("pixels", Node::Scalar(std::string(bytes.begin(), bytes.end())));
  return node;
}

Color Pixels::At(int x, int y) const {
  Color color(0, 0, 0, 1);
  for (int i = 0; i < channels; ++i) color[i] = bytes.at((y * width + x) * channels + i) / 255.0f;
  return color;
}

void Pixels::Set(int x, int y, Color color) {
  for (int i = 0; i < channels; ++i) {
    bytes.at((y * width + x) * channels + i) =
        static_cast<uint8_t>(std::lround(Clamp01(color[i]) * 255));
  }
}

void Pixels::Paste(int x, int y, const Pixels& patch) {
  const int rowBytes = patch.width * channels;
  for (int row = 0; row < patch.height; ++row) {
    std::copy_n(patch.bytes.begin() + row * rowBytes, rowBytes,
                bytes.begin() + ((y + row) * width + x) * channels);
  }
}

namespace {

// Each byte of the half is the rounded mean of four; `right` and `below` are 0 on a side of one.
template <int channels>
void Halve(const uint8_t* in, size_t right, size_t below, size_t inRow, int halfWidth, int halfRows,
           uint8_t* out) {
  for (int y = 0; y < halfRows; ++y) {
    const uint8_t* top = in + 2 * y * inRow;
    const uint8_t* bottom = top + below;
    for (int x = 0; x < halfWidth; ++x, top += 2 * channels, bottom += 2 * channels) {
      for (int i = 0; i < channels; ++i) {
        *out++ = (top[i] + top[i + right] + bottom[i] + bottom[i + right] + 2) / 4;
      }
    }
  }
}

// Halves `rows` rows of `width` pixels (two or more, or a single one) into the half's rows from
// `out` on.
void HalveRows(const uint8_t* in, int width, int rows, int channels, uint8_t* out) {
  const size_t row = size_t{1} * width * channels;
  // A side of one pixel is kept, as the smallest mipmaps need.
  const size_t right = width > 1 ? channels : 0;
  const size_t below = rows > 1 ? row : 0;
  const int halfWidth = std::max(width / 2, 1);
  const int halfRows = std::max(rows / 2, 1);
  switch (channels) {
    case 1:
      Halve<1>(in, right, below, row, halfWidth, halfRows, out);
      break;
    case 3:
      Halve<3>(in, right, below, row, halfWidth, halfRows, out);
      break;
    default:
      Halve<4>(in, right, below, row, halfWidth, halfRows, out);
      break;
  }
}

}  // namespace

Pixels Pixels::Halved() const {
  Pixels half = Blank(std::max(width / 2, 1), std::max(height / 2, 1), channels);
  if (!bytes.empty()) HalveRows(bytes.data(), width, height, channels, half.bytes.data());
  return half;
}

Texture::Texture(Pixels source, TextureSampling sampling)
    : sampling(sampling), width(source.width), height(source.height), pixels(std::move(source)) {}

Texture::Texture(int width, int height, std::function<Pixels()> painter, TextureSampling sampling)
    : sampling(sampling), width(width), height(height), painter(std::move(painter)) {}

void Texture::Describe(Fields& fields) {
  REQUIRED_FIELD(width);
  REQUIRED_FIELD(height);
  fields.Add("channels", pixels.channels);
  REQUIRED_FIELD(deflated);
  FIELD(forFullScale);
  fields.Add("repeat", sampling.repeat);
  fields.Add("mipmaps", sampling.mipmaps);
}

void Texture::PaintLater(int newWidth, int newHeight, std::function<Pixels()> newPainter,
                         std::function<Pixels()> newHalfPainter) {
  width = newWidth;
  height = newHeight;
  painter = std::move(newPainter);
  halfPainter = std::move(newHalfPainter);
  forFullScale = halfPainter != nullptr;
}

// What a painter makes is not kept here: the driver's copy of it stays, and reads are rare.
Pixels Texture::GetPixels() const {
  if (painter) return painter();
  if (deflated.empty()) return pixels;
  Pixels inflated = Pixels::Blank(width, height, pixels.channels);
  if (!Inflate(deflated, std::as_writable_bytes(std::span(inflated.bytes)))) {
    LogError("The texture '{}' has the wrong number of pixels", Name());
  }
  return inflated;
}

// Unpacked two rows at a time: the whole is four times the half, and would be in memory beside it.
Pixels Texture::GetHalvedPixels() const {
  if (painter && halfPainter) return halfPainter();
  if (painter || deflated.empty()) return GetPixels().Halved();
  Pixels half = Pixels::Blank(std::max(width / 2, 1), std::max(height / 2, 1), pixels.channels);
  const size_t row = size_t{1} * width * pixels.channels;
  std::vector<std::byte> pair(2 * row);
  Inflater inflater(deflated);
  bool whole = true;
  for (int y = 0; y < half.height; ++y) {
    const int rows = std::min(height - 2 * y, 2);
    whole = inflater.Read(std::span(pair).first(rows * row)) && whole;
    HalveRows(reinterpret_cast<const uint8_t*>(pair.data()), width, rows, pixels.channels,
              half.bytes.data() + y * half.width * half.channels);
  }
  // The last of an odd number of rows has no pair, and is left out as a whole halving leaves it.
  if (height > 1 && height % 2) whole = inflater.Read(std::span(pair).first(row)) && whole;
  if (!whole || !inflater.IsAtEnd()) {
    LogError("The texture '{}' has the wrong number of pixels", Name());
  }
  return half;
}

void Texture::Write(int x, int y, const Pixels& patch) {
  if (painter || !deflated.empty()) pixels = GetPixels();
  painter = nullptr;
  deflated.clear();
  pixels.Paste(x, y, patch);
  if (auto* copy = gpu.Use<GpuTexture>()) copy->Write(x, y, patch);
}

bool Texture::IsPainted() const { return !painter || gpu.Use<GpuTexture>(); }

// Pictures and mipmaps are slow to make again, so a texture that has either stays.
GpuTexture& Texture::Gpu() const {
  constexpr Vector2 kLargestHalfScaleScreen{576, 1024};
  const bool isSmallScreen =
      Screen::Width() <= kLargestHalfScaleScreen.x || Screen::Height() <= kLargestHalfScaleScreen.y;
  const bool halve = forFullScale && isSmallScreen;
  // An opaque picture, the sky's, is shown at about its own size there, too close to it for the
  // dither to be seen; it saves a quarter of a run's textures.
  const bool sixteenBits = pixels.channels == 3 && isSmallScreen;
  if (!gpu.Use<GpuTexture>() || halve != isHalvedOnGpu || sixteenBits != isSixteenBitsOnGpu) {
    isHalvedOnGpu = halve;
    isSixteenBitsOnGpu = sixteenBits;
    TextureSampling form = sampling;
    form.sixteenBits = sixteenBits;
    gpu.Set(std::make_shared<GpuTexture>(halve ? GetHalvedPixels() : GetPixels(), form),
            !sampling.mipmaps && !painter);
  }
  return *gpu.Use<GpuTexture>();
}

}  // namespace tg
