// A picture that shaders can sample, and the pixels that it is made from.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/gpu_copy.h"
#include "engine/render/held.h"

namespace tg {

class GpuTexture;

// Rows run from the bottom up. Colours are not multiplied by their alpha.
struct Pixels {
  int width = 0;
  int height = 0;
  int channels = 4;  // 1 (a shader reads it as .r), 3 or 4
  std::vector<uint8_t> bytes;

  static Pixels Blank(int width, int height, int channels = 4);
  // The bytes of a PNG file.
  std::string ToPng() const;
  // The fields of a Texture asset, for the bake.
  Node ToNode() const;

  Color At(int x, int y) const;
  void Set(int x, int y, Color color);
  // The patch must fit, and have as many channels.
  void Paste(int x, int y, const Pixels& patch);
  Pixels Halved() const;
};

struct TextureSampling {
  bool repeat = false;
  bool mipmaps = false;
  // Three channels kept in two bytes, 5, 6 and 5 bits, with an ordered dither against banding.
  bool sixteenBits = false;
};

class Texture : public Holdable {
 public:
  Texture() = default;
  explicit Texture(Pixels pixels, TextureSampling sampling = {});
  // The painter runs when the texture is first drawn, and again at each read of its pixels; it
  // may itself draw.
  Texture(int width, int height, std::function<Pixels()> painter, TextureSampling sampling = {});

  // Reads baked pixels: width, height, channels, deflated (the bytes), repeat, mipmaps, and
  // forFullScale, which says that a screen of half the reference size needs only half of them.
  void Describe(Fields& fields) override;

  // Whether it can be drawn without painting it first.
  bool IsPainted() const;
  int Width() const { return width; }
  int Height() const { return height; }
  Pixels GetPixels() const;
  // The same as GetPixels().Halved(), with less memory on the way.
  Pixels GetHalvedPixels() const;
  // Overwrites a rectangle, as a glyph atlas does. The patch has the texture's number of channels.
  void Write(int x, int y, const Pixels& patch);

  // Uploaded on first use; for the renderer only.
  GpuTexture& Gpu() const;

 protected:
  // With `halfPainter`, which paints it at half the size, it is made for the full-scale screen, and
  // a screen of half that size has it painted so.
  void PaintLater(int newWidth, int newHeight, std::function<Pixels()> newPainter,
                  std::function<Pixels()> halfPainter = {});

  TextureSampling sampling;

 private:
  int width = 0;
  int height = 0;
  bool forFullScale = false;
  mutable Pixels pixels;  // Only its number of channels, while `deflated` holds the bytes.
  mutable std::string deflated;
  mutable std::function<Pixels()> painter;
  std::function<Pixels()> halfPainter;
  mutable GpuCopy gpu;
  mutable bool isHalvedOnGpu = false;
  mutable bool isSixteenBitsOnGpu = false;
};

}  // namespace tg
