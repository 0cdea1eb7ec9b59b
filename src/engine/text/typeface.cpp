/*
 * Reads one font through two libraries: HarfBuzz turns text into glyph ids with advances and
 * offsets, and FreeType renders a glyph by the same id for its distance field. Both read the bytes
 * kept in `file` in place, so that string must outlive `Libraries` and stay unchanged. Shaping
 * reuses one buffer and rendering one glyph slot, so calls on the same typeface must not overlap,
 * const though they are. Lengths leave `Shape` in ems and `MakeField` in field pixels.
 */
#include "engine/text/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>
#include <utility>

#include "engine/text/distance_field.h"

namespace tg {
namespace {

// Ligatures would hide the dot of a Turkish "fi". Kerning would tuck decimal points and
// apostrophes so close that outlines swallow them.
std::vector<hb_feature_t> FeaturesFor(std::u16string_view text) {
  std::vector<hb_feature_t> features{
      {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};
  // The range of a feature counts UTF-16 code units, as the clusters in `Shape` do. In "1.5" units
  // 0 and 2 get an entry, while the point gets none.
  for (unsigned i = 0; i < text.size(); ++i) {
    const bool isApostrophe = text[i] == u'\'' || text[i] == u'’';
    const bool keepsItsRoom = (text[i] >= u'0' && text[i] <= u'9') || isApostrophe;
    if (keepsItsRoom) features.push_back({HB_TAG('k', 'e', 'r', 'n'), 0, i, i + 1});
  }
  return features;
}

}  // namespace

struct Typeface::Libraries {
  explicit Libraries(std::string_view file) {
    hb_blob_t* blob =
        hb_blob_create(file.data(), file.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* shapingFace = hb_face_create(blob, 0);
    font = hb_font_create(shapingFace);
    emsPerUnit = 1.0f / static_cast<float>(hb_face_get_upem(shapingFace));
    hb_face_destroy(shapingFace);
    hb_blob_destroy(blob);

    FT_Init_FreeType(&freeType);
    // On failure `face` stays null, which `MakeField` answers with an empty field.
    if (FT_New_Memory_Face(freeType, reinterpret_cast<const FT_Byte*>(file.data()),
                           static_cast<FT_Long>(file.size()), 0, &face) == 0)
      FT_Set_Pixel_Sizes(face, 0, kFieldEmPixels * Coverage::kOversampling);
  }
  Libraries(const Libraries&) = delete;
  Libraries& operator=(const Libraries&) = delete;
  ~Libraries() {
    FT_Done_FreeType(freeType);
    hb_buffer_destroy(buffer);
    hb_font_destroy(font);
  }

  hb_font_t* font = nullptr;
  hb_buffer_t* buffer = hb_buffer_create();
  float emsPerUnit = 0;
  FT_Library freeType = nullptr;
  FT_Face face = nullptr;
};

// `file` is declared before `libraries`, so it is filled before they open it and destroyed after
// them.
Typeface::Typeface(std::string bytes, float thinning)
    : file(std::move(bytes)), thinning(thinning), libraries(std::make_unique<Libraries>(file)) {}

Typeface::~Typeface() = default;

bool Typeface::Has(char32_t letter) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(libraries->font, letter, &glyph);
}

std::vector<Typeface::Glyph> Typeface::Shape(std::u16string_view text) const {
  hb_buffer_t* buffer = libraries->buffer;
  hb_buffer_clear_contents(buffer);
  hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(text.data()),
                      static_cast<int>(text.size()), 0, -1);
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  // Left to itself the shaper would pick letter forms by the process's locale.
  hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
  // Fills in only what is still unset, here the script, so direction and language must be set
  // before it.
  hb_buffer_guess_segment_properties(buffer);
  const std::vector<hb_feature_t> features = FeaturesFor(text);
  hb_shape(libraries->font, buffer, features.data(), features.size());

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
  // No scale was set on the font, so positions come in font units: 500 at 1000 units to the em is
  // 0.5.
  const auto ems = [&](int units) { return static_cast<float>(units) * libraries->emsPerUnit; };
  std::vector<Glyph> glyphs;
  glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    glyphs.push_back({infos[i].codepoint, infos[i].cluster, ems(places[i].x_advance),
                      ems(places[i].x_offset), ems(places[i].y_offset)});
  }
  return glyphs;
}

// FreeType can make distance fields too, but takes long enough over each to make a new page
// stutter.
GlyphField Typeface::MakeField(uint32_t glyph) const {
  FT_Face face = libraries->face;
  if (!face || FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) return {};
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  if (bitmap.width == 0) return {};

  constexpr int kScale = Coverage::kOversampling;
  const int width = static_cast<int>(bitmap.width);
  const int rows = static_cast<int>(bitmap.rows);
  const int left = face->glyph->bitmap_left;
  const int top = face->glyph->bitmap_top;
  // The 1 makes up for what the divisions drop. At an oversampling of 4, say, a bitmap 90 wide
  // gives 22 + 26 + 1 = 49 pixels, or 196 samples.
  GlyphField field{.width = width / kScale + 2 * kFieldSpreadPixels + 1,
                   .height = rows / kScale + 2 * kFieldSpreadPixels + 1,
                   .left = left / kScale - kFieldSpreadPixels,
                   .top = top / kScale + kFieldSpreadPixels + 1};

  Coverage shape(field.width, field.height);
  const int topRow = shape.height - 1 - (field.top * kScale - top);
  // The bitmap's rows run from the top down and the field's from the bottom up, so each is copied
  // one row lower than the last.
  for (int row = 0; row < rows; ++row) {
    std::copy_n(bitmap.buffer + row * bitmap.pitch, width,
                &shape.At(left - field.left * kScale, topRow - row));
  }
  field.distances = MakeDistanceField(shape, kFieldSpreadPixels, thinning * kFieldEmPixels);
  return field;
}

}  // namespace tg
