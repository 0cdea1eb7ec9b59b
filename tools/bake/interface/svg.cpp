/*
 * Measures SVG documents and renders them through librsvg and cairo into images with straight
 * alpha. Each call parses the document anew. DrawSvg renders at the bare size, then copies the
 * result with its margin into the final image, and lets colours bleed last, because that step
 * needs the finished alpha.
 */
#include "bake/interface/svg.h"

#include <librsvg/rsvg.h>

#include <memory>

namespace tg {
namespace {

// As far as filtering reaches from an edge at the smallest size that sprites are shown.
constexpr int kBleedPixels = 64;

using Svg = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Null for a broken document, and then `error` has the parser's message, copied before the fault
// is freed. Otherwise `error` stays as it was.
Svg Parse(const std::string& document, std::string& error) {
  GError* fault = nullptr;
  Svg svg(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()),
                                    document.size(), &fault),
          g_object_unref);
  if (fault) error = fault->message;
  g_clear_error(&fault);
  return svg;
}

// Cairo stores colours multiplied by alpha. Dividing byte by byte undoes this and lands in 0 to 1
// at once: red 64 at alpha 128 gives 0.5. Alpha 0 has to leave early, as it can't be divided by.
Color Straight(uint32_t premultipliedArgb) {
  const auto channel = [&](int shift) {
    return static_cast<float>(premultipliedArgb >> shift & 0xFF);
  };
  const float alpha = channel(24);
  if (alpha == 0) return Color(0);
  return {channel(16) / alpha, channel(8) / alpha, channel(0) / alpha, alpha / 255};
}

// Gives clear pixels the colour of a covered neighbour; left black, they would darken every edge.
void Bleed(Pixels& pixels) {
  std::vector<int> reach(pixels.bytes.size() / 4);
  // The number of pixels that a colour may still travel, or -1 where none has come yet. Covered
  // pixels have the maximum, so no neighbour overwrites them; the pixel next to one gets 63.
  for (size_t i = 0; i < reach.size(); ++i) reach[i] = pixels.bytes[i * 4 + 3] ? kBleedPixels : -1;
  const auto spread = [&](int from, int to) {
    if (reach[from] - 1 <= reach[to]) return;
    reach[to] = reach[from] - 1;
    // Only the colour is copied; the alpha stays 0, so the picture looks the same.
    std::copy_n(&pixels.bytes[from * 4], 3, &pixels.bytes[to * 4]);
  };
  const int count = static_cast<int>(reach.size());
  // Sweeps both ways along the rows and then both ways along the columns, which carry on the
  // colours that the rows have spread.
  for (const int step : {1, pixels.width}) {
    for (int i = step; i < count; ++i) spread(i - step, i);
    for (int i = count - 1; i >= step; --i) spread(i, i - step);
  }
}

}  // namespace

std::optional<glm::ivec2> MeasureSvg(const std::string& document) {
  std::string error;
  const Svg svg = Parse(document, error);
  glm::dvec2 size;
  if (!svg || !rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &size.x, &size.y)) return {};
  // Rounded up so that nothing is cut off: a width of 24.2 gives 25.
  return glm::ivec2(glm::ceil(size));
}

std::optional<Pixels> DrawSvg(const std::string& document, glm::ivec2 size, int margin,
                              std::string& error) {
  const Svg svg = Parse(document, error);
  if (!svg) return std::nullopt;
  const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y),
                        cairo_surface_destroy);
  const Pen pen(cairo_create(surface.get()), cairo_destroy);
  const RsvgRectangle viewport{0, 0, static_cast<double>(size.x), static_cast<double>(size.y)};
  rsvg_handle_render_document(svg.get(), pen.get(), &viewport, nullptr);
  cairo_surface_flush(surface.get());

  const auto* drawn = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface.get()));
  Pixels pixels = Pixels::Blank(size.x + 2 * margin, size.y + 2 * margin);
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      // Clamping repeats the edge in the margin: with a margin of 4, columns 0 to 4 all read
      // column 0.
      const glm::ivec2 from = glm::clamp(glm::ivec2(x, y) - margin, glm::ivec2(0), size - 1);
      // Cairo's rows run from the top down, those of the result from the bottom up. A row of
      // ARGB32 has no padding, so its length is just the width.
      pixels.Set(x, y, Straight(drawn[(size.y - 1 - from.y) * size.x + from.x]));
    }
  }
  Bleed(pixels);
  return pixels;
}

}  // namespace tg
