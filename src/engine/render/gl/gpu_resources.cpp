/*
 * Turns meshes, pixel images and off-screen surfaces into GL objects and reads or shows what was
 * drawn. Mesh data goes through Upload into buffers, and Feed then records its layout in the bound
 * vertex array. Pixels pass through Define, which may dither them, once per mipmap level. A target
 * draws into one surface and, when multisampled, resolves into a second before its picture is read
 * or presented. Nearly everything here changes GL's current bindings and does not restore them, so
 * callers bind again before they draw.
 */
#include "engine/render/gl/gpu_resources.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <unordered_map>

#include "engine/render/mesh.h"

namespace tg {
namespace {

// Must agree with StorageOf, as GL accepts only certain pairs of format and storage. A channel
// count other than 1 or 3 is taken as four channels.
GLenum FormatOf(const Pixels& pixels) {
  return pixels.channels == 1 ? GL_RED : pixels.channels == 3 ? GL_RGB : GL_RGBA;
}

GLenum StorageOf(const Pixels& pixels) {
  return pixels.channels == 1 ? GL_R8 : pixels.channels == 3 ? GL_RGB8 : GL_RGBA8;
}

// Each channel takes the level below its value plus a threshold from a 4 x 4 ordered pattern:
// floor(value / 255 * levels + (threshold + 0.5) / 16), looked up in tables made once.
std::vector<uint16_t> DitheredToSixteenBits(const Pixels& pixels) {
  constexpr std::array<std::array<int, 4>, 4> kOrder{
      {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}}};
  using Table = std::array<std::array<uint16_t, 256>, 16>;
  static const std::array<Table, 3> kLevels = [] {
    std::array<Table, 3> tables{};
    constexpr std::array kCounts{31, 63, 31};
    constexpr std::array kShifts{11, 5, 0};
    for (int channel = 0; channel < 3; ++channel) {
      for (int threshold = 0; threshold < 16; ++threshold) {
        for (int value = 0; value < 256; ++value) {
          const int count = kCounts[channel];
          // The formula in whole numbers, scaled by 255 * 32 = 8160. Value 128 with 31 levels lies
          // at 15.56: thresholds 0 to 6 give 15 and 7 to 15 give 16, so 9 of 16 pixels round up
          // and the average is kept. The threshold adds at most 31 * 255 = 7905, less than a
          // level, so 0 stays 0 and 255 gives the full count.
          const int level =
              std::min((value * count * 32 + (2 * threshold + 1) * 255) / 8160, count);
          tables[channel][threshold][value] = static_cast<uint16_t>(level << kShifts[channel]);
        }
      }
    }
    return tables;
  }();
  // The leading size_t keeps the product from being worked out in int.
  std::vector<uint16_t> packed(size_t{1} * pixels.width * pixels.height);
  const uint8_t* in = pixels.bytes.data();
  uint16_t* out = packed.data();
  for (int y = 0; y < pixels.height; ++y) {
    // Steps over three tightly packed bytes a pixel, so only three-channel pixels may come here;
    // the texture's constructor sets sixteenBits for no others.
    for (int x = 0; x < pixels.width; ++x, in += 3) {
      const int threshold = kOrder[y % 4][x % 4];
      *out++ = kLevels[0][threshold][in[0]] | kLevels[1][threshold][in[1]] |
               kLevels[2][threshold][in[2]];
    }
  }
  return packed;
}

// Vertices in one place share a direction, or the outline would crack open at every crease.
std::vector<Vector3> OutwardDirections(const Mesh& mesh) {
  // Positions are rounded to this grid, whose cells are about a quarter of a millimetre wide, so
  // that tiny differences don't split a corner. 0.5 becomes 2048.
  constexpr float kWeldsPerMetre = 4096;
  const auto place = [](const StoredVertex& vertex) {
    const Vector3 point = vertex.position * kWeldsPerMetre;
    return std::array{std::lround(point.x), std::lround(point.y), std::lround(point.z)};
  };
  struct Hash {
    size_t operator()(const std::array<long, 3>& at) const {
      return std::hash<long>()(at[0] * 73856093 ^ at[1] * 19349663 ^ at[2] * 83492791);
    }
  };
  std::unordered_map<std::array<long, 3>, Vector3, Hash> sums;
  sums.reserve(mesh.Vertices().size());
  for (const StoredVertex& vertex : mesh.Vertices()) {
    // The zero vector is inserted only for the first vertex of a place; later ones add to the sum
    // already there.
    sums.try_emplace(place(vertex), 0.0f).first->second += vertex.Normal();
  }
  std::vector<Vector3> directions;
  for (const StoredVertex& vertex : mesh.Vertices()) {
    const Vector3 sum = sums[place(vertex)];
    // Opposite normals, as on the two sides of a thin sheet, cancel out, and normalizing a sum
    // near zero would give a meaningless direction. There is one result per vertex, in the mesh's
    // order, since the attribute is read by vertex index.
    directions.push_back(glm::length(sum) > 1e-3f ? glm::normalize(sum) : vertex.Normal());
  }
  return directions;
}

}  // namespace

void GpuGeometry::Feed(GLuint attribute, int count, size_t stride, size_t offset, GLenum type) {
  glEnableVertexAttribArray(attribute);
  // Half floats are excluded too, so that colours above 1 arrive unchanged.
  const bool normalized = type != GL_FLOAT && type != GL_HALF_FLOAT;
  glVertexAttribPointer(attribute, count, type, normalized, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
}

GpuMesh::GpuMesh(const Mesh& mesh)
    : GpuGeometry(mesh.Indices().IsNarrow() ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT) {
  const MeshIndices& indices = mesh.Indices();
  // The same test chose the index type above; if they differed, draw calls would misread the index
  // buffer.
  if (indices.IsNarrow()) {
    Upload(mesh.Vertices(), indices.Narrow(), GL_STATIC_DRAW);
  } else {
    Upload(mesh.Vertices(), indices.Wide(), GL_STATIC_DRAW);
  }
  // Relies on Upload leaving this vertex array and its vertex buffer bound.
  Feed(kPosition, 3, sizeof(StoredVertex), offsetof(StoredVertex, position));
  Feed(kUv, 2, sizeof(StoredVertex), offsetof(StoredVertex, uv));
  Feed(kColor, 4, sizeof(StoredVertex), offsetof(StoredVertex, color), GL_HALF_FLOAT);
  Feed(kExtra, 2, sizeof(StoredVertex), offsetof(StoredVertex, glowAndOutline), GL_HALF_FLOAT);
  Feed(kNormal, 4, sizeof(StoredVertex), offsetof(StoredVertex, packedNormal),
       GL_INT_2_10_10_10_REV);
  // The model rows advance once per instance, not per vertex. The vertex array remembers this,
  // while the painter sets the rows' pointers for each call.
  for (GLuint row = 0; row < 3; ++row) glVertexAttribDivisor(kModelRow + row, 1);
}

// Built on first demand and only once: a later call returns at once, even with a different mesh.
void GpuMesh::FeedOutward(const Mesh& mesh) {
  if (hasOutward) return;
  hasOutward = true;
  // Floats: at ten bits a part, the smoothed edges of outlines move by a pixel here and there.
  const std::vector<Vector3> directions = OutwardDirections(mesh);
  Bind();
  glBindBuffer(GL_ARRAY_BUFFER, outwardBuffer);
  glBufferData(GL_ARRAY_BUFFER, directions.size() * sizeof(Vector3), directions.data(),
               GL_STATIC_DRAW);
  Feed(kOutward, 3, sizeof(Vector3), 0);
}

GpuTexture::GpuTexture(const Pixels& pixels, TextureSampling sampling)
    : mipmaps(sampling.mipmaps), sixteenBits(sampling.sixteenBits && pixels.channels == 3) {
  Bind(0);
  const GLint wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  // Without mipmaps the filter must not ask for them: GL's default does, and the texture would be
  // incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  Define(0, pixels);
  const auto isPowerOfTwo = [](int side) { return side > 0 && (side & (side - 1)) == 0; };
  // Packs the traits into separate bits, with channels in the lowest three. A repeating, mipmapped
  // 256 x 256 texture in sixteen bits gives 3 + 8 + 16 + 32 + 64 + 128 = 251.
  kind = static_cast<size_t>(pixels.channels) | size_t{sixteenBits} << 3 | size_t{mipmaps} << 4 |
         size_t{sampling.repeat} << 5 | size_t{isPowerOfTwo(pixels.width)} << 6 |
         size_t{isPowerOfTwo(pixels.height)} << 7;
  if (!mipmaps || pixels.bytes.empty()) return;
  // Halving here is several times quicker than glGenerateMipmap on a software rasteriser.
  int index = 0;
  Pixels level;
  // Goes on until both sides are 1, since a chain that stops earlier leaves the texture
  // incomplete.
  for (const Pixels* above = &pixels; above->width > 1 || above->height > 1; above = &level) {
    level = above->Halved();
    Define(++index, level);
  }
}

void GpuTexture::Define(int level, const Pixels& pixels) const {
  // Rows have no padding. At GL's default alignment of 4, a row of five RGB pixels, 15 bytes,
  // would be read as 16 and skew the picture.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (sixteenBits && !pixels.bytes.empty()) {
    // The dithered copy lives until the call ends, which is enough because GL copies the data.
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGB565, pixels.width, pixels.height, 0, GL_RGB,
                 GL_UNSIGNED_SHORT_5_6_5, DitheredToSixteenBits(pixels).data());
    return;
  }
  glTexImage2D(GL_TEXTURE_2D, level, StorageOf(pixels), pixels.width, pixels.height, 0,
               FormatOf(pixels), GL_UNSIGNED_BYTE,
               pixels.bytes.empty() ? nullptr : pixels.bytes.data());
}

void GpuTexture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
}

void GpuTexture::Write(int x, int y, const Pixels& patch) const {
  Bind(0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, patch.width, patch.height, FormatOf(patch),
                  GL_UNSIGNED_BYTE, patch.bytes.data());
  // Rebuilds every smaller level from level 0, so each small patch costs work for the whole
  // texture.
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

GpuTarget::GpuTarget(int width, int height, int samples)
    : width(width), height(height), samples(samples) {
  if (samples > 0) {
    // Attach works on whichever frame is bound, so each frame is bound before its buffers are
    // attached.
    glBindFramebuffer(GL_FRAMEBUFFER, resolved.frame);
    Attach(GL_COLOR_ATTACHMENT0, resolved.color, GL_RGBA8, 0);
  }
  Bind();
  Attach(GL_COLOR_ATTACHMENT0, drawn.color, GL_RGBA8, samples);
  Attach(GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT24, samples);
}

void GpuTarget::Attach(GLenum attachment, GLuint buffer, GLenum format, int bufferSamples) const {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  // Zero samples makes ordinary storage, so one call serves both kinds.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, bufferSamples, format, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

bool GpuTarget::Matches(int otherWidth, int otherHeight, int otherSamples) const {
  return width == otherWidth && height == otherHeight && samples == otherSamples;
}

void GpuTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, drawn.frame);
  glViewport(0, 0, width, height);
}

void GpuTarget::BindForReading() const {
  // The scissor would clip the blit below, and the callers' own clear and blit.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn.frame);
  if (samples == 0) return;
  // glReadPixels can't read a multisampled frame, so the samples are first resolved. This leaves
  // the resolved frame bound for drawing: call Bind before drawing again.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved.frame);
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved.frame);
}

Pixels GpuTarget::Read(int x, int y, int readWidth, int readHeight) const {
  Pixels pixels = Pixels::Blank(readWidth, readHeight);
  BindForReading();
  glReadPixels(x, y, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
  return pixels;
}

void GpuTarget::CopyTo(const GpuTarget& other) const {
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn.frame);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.drawn.frame);
  // Depth can be copied only between equal formats and with GL_NEAREST. The other target stays
  // bound for drawing afterwards.
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height,
                    GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

void GpuTarget::Present(int x, int y) const {
  BindForReading();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // An offset leaves margins at the left or bottom that the blit doesn't reach, so the window is
  // blackened first.
  if (x > 0 || y > 0) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glBlitFramebuffer(0, 0, width, height, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

}  // namespace tg
