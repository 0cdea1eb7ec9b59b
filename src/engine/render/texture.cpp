#include "engine/render/texture.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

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
    bytes.at((y * width + x) * channels + i) = static_cast<uint8_t>(Clamp01(color[i]) * 255 + 0.5f);
  }
}

void Pixels::Paste(int x, int y, const Pixels& patch) {
  const int rowBytes = patch.width * channels;
  for (int row = 0; row < patch.height; ++row) {
    std::copy_n(patch.bytes.begin() + row * rowBytes, rowBytes,
                bytes.begin() + ((y + row) * width + x) * channels);
  }
}

Texture::Texture(Pixels source, TextureSampling sampling)
    : sampling(sampling), width(source.width), height(source.height), pixels(std::move(source)) {}

Texture::Texture(int width, int height, std::function<Pixels()> painter, TextureSampling sampling)
    : sampling(sampling), width(width), height(height), painter(std::move(painter)) {}

void Texture::Describe(Fields& fields) {
  std::string bytes;
  REQUIRED_FIELD(width);
  REQUIRED_FIELD(height);
  fields.Add("channels", pixels.channels);
  fields.Require("pixels", bytes);
  fields.Add("repeat", sampling.repeat);
  fields.Add("mipmaps", sampling.mipmaps);
  pixels = Pixels::Blank(width, height, pixels.channels);
  if (bytes.size() != pixels.bytes.size()) return fields.Error("has the wrong number of pixels");
  pixels.bytes.assign(bytes.begin(), bytes.end());
}

void Texture::PaintLater(int newWidth, int newHeight, std::function<Pixels()> newPainter) {
  width = newWidth;
  height = newHeight;
  painter = std::move(newPainter);
}

const Pixels& Texture::GetPixels() const {
  if (painter) pixels = std::exchange(painter, nullptr)();
  return pixels;
}

void Texture::Write(int x, int y, const Pixels& patch) {
  GetPixels();
  pixels.Paste(x, y, patch);
  if (gpu) gpu->Write(x, y, patch);
}

GpuTexture& Texture::Gpu() const {
  if (!gpu) gpu = std::make_shared<GpuTexture>(GetPixels(), sampling);
  return *gpu;
}

}  // namespace tg
