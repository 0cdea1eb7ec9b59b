/*
 * Packs the distance fields of glyphs into shared texture pages and remembers where each one went.
 * A lookup that misses has the face make the field, reserves room on the newest page, writes the
 * pixels and stores the result, even an empty one, so that the next lookup stops at the map. Map
 * and deque both leave existing elements in place as they grow, which the returned references and
 * the page pointers rely on.
 */
#include "engine/text/glyph_atlas.h"

#include <deque>
#include <map>

#include "engine/base/lasting.h"
#include "engine/render/texture.h"
#include "engine/text/typeface.h"

namespace tg {
namespace {

constexpr int kPageSize = 1024;

class GlyphAtlas {
 public:
  const AtlasGlyph& Find(const Typeface& face, uint32_t glyph) {
    const auto [entry, isNew] = glyphs.try_emplace({&face, glyph});
    if (isNew) entry->second = Add(face.MakeField(glyph));
    return entry->second;
  }

 private:
  AtlasGlyph Add(GlyphField field) {
    if (field.distances.empty()) return {};
    const glm::ivec2 size(field.width, field.height);
    const glm::ivec2 place = Reserve(size);
    pages.back().Write(place.x, place.y, {size.x, size.y, 1, std::move(field.distances)});

    // The outermost pixels are left out, so that filtering never reaches a neighbour.
    const auto inset = [&](glm::ivec2 corner, float unit) {
      return Rect{Vector2(corner + 1) / unit, Vector2(corner + size - 1) / unit};
    };
    return {&pages.back(), inset(place, kPageSize),
            inset({field.left, field.top - field.height}, kFieldEmPixels)};
  }

  // Fills shelves from left to right. At cursor x 1000 a field 40 wide would pass 1024, so it
  // starts a new shelf at `shelfTop`. The height is checked after that, since the new shelf may
  // need a new page.
  glm::ivec2 Reserve(glm::ivec2 size) {
    if (cursor.x + size.x > kPageSize) cursor = {0, shelfTop};
    if (pages.empty() || cursor.y + size.y > kPageSize) {
      pages.emplace_back(Pixels::Blank(kPageSize, kPageSize, 1));
      cursor = {0, 0};
      shelfTop = 0;
    }
    const glm::ivec2 place = cursor;
    cursor.x += size.x;
    shelfTop = std::max(shelfTop, cursor.y + size.y);
    return place;
  }

  std::map<std::pair<const Typeface*, uint32_t>, AtlasGlyph> glyphs;
  std::deque<Texture> pages;
  glm::ivec2 cursor{0};
  int shelfTop = 0;
};

Lasting<GlyphAtlas> atlas;

}  // namespace

const AtlasGlyph& FindGlyph(const Typeface& face, uint32_t glyph) {
  return atlas->Find(face, glyph);
}

}  // namespace tg
