/*
 * Cuts each Font asset down to the letters that its recipe and the terms of its language use, then
 * checks that the cut fonts cover the terms. BakeFonts works in two passes: the first replaces
 * every font recipe with its baked file, and the second loads those baked files as typefaces, so
 * it can't start before the first is through. Both passes read the Translations assets, which have
 * to be in the content by then.
 */
#include <hb-subset.h>

#include <memory>

#include "bake/interface/languages.h"
#include "bake/work.h"
#include "engine/assets/fields.h"
#include "engine/base/log.h"
#include "engine/text/font.h"
#include "engine/text/text_shaping.h"

namespace tg {
namespace {

struct FontRecipe {
  std::string path;
  int face = 0;
  std::string letters;
  float thinning = 0;

  void Describe(Fields& fields) {
    REQUIRED_FIELD(path);
    FIELD(face);
    FIELD(letters);
    FIELD(thinning);
  }
};

// Ties a HarfBuzz object to its destroy function, so that the early return in Subset releases
// whatever was made before it.
template <class T>
auto Owned(T* object, void (*destroy)(T*)) {
  return std::unique_ptr<T, void (*)(T*)>(object, destroy);
}

// With no letters, all that the font has. Empty if the file is missing or no font.
std::string Subset(const FontRecipe& recipe, const std::set<char32_t>& letters) {
  const auto file = Owned(hb_blob_create_from_file(recipe.path.c_str()), hb_blob_destroy);
  const auto whole = Owned(hb_face_create(file.get(), recipe.face), hb_face_destroy);
  const auto wanted = Owned(hb_subset_input_create_or_fail(), hb_subset_input_destroy);
  hb_set_t* kept = hb_subset_input_unicode_set(wanted.get());
  if (letters.empty()) hb_face_collect_unicodes(whole.get(), kept);
  for (const char32_t letter : letters) hb_set_add(kept, letter);
  hb_subset_input_set_flags(wanted.get(),
                            HB_SUBSET_FLAGS_NO_HINTING | HB_SUBSET_FLAGS_DESUBROUTINIZE);
  // Other regions' letter forms would only add weight.
  hb_set_del(hb_subset_input_set(wanted.get(), HB_SUBSET_SETS_LAYOUT_FEATURE_TAG),
             HB_TAG('l', 'o', 'c', 'l'));
  const auto cut = Owned(hb_subset_or_fail(whole.get(), wanted.get()), hb_face_destroy);
  // A missing file gives an empty blob and then a face without glyphs, not a null pointer, so the
  // glyph count has to be checked as well as the cut.
  if (!cut || hb_face_get_glyph_count(whole.get()) == 0) return {};
  const auto blob = Owned(hb_face_reference_blob(cut.get()), hb_blob_destroy);
  unsigned length = 0;
  const char* bytes = hb_blob_get_data(blob.get(), &length);
  // The string copies the bytes, because the blob goes away with this scope.
  return {bytes, length};
}

// The span points into the Translations asset and holds only as long as that asset stays where it
// is. A name that is no language gives no terms.
std::span<const Node> TermsOf(Content& content, const std::string& language) {
  for (const AssetSource* translations : content.OfType("Translations")) {
    if (translations->name == language) return translations->data["terms"].items;
  }
  return {};
}

void BakeFont(AssetSource& font, std::span<const Node> terms) {
  FontRecipe recipe;
  Fields fields(font.data);
  ReadValue(fields, font.data, recipe);
  std::string used = recipe.letters;
  for (const Node& term : terms) used += term.text;
  const std::set<char32_t> letters = LettersOf(used, font.name);

  // The inputs hold code points, not terms: a new text that uses only known letters leaves them
  // unchanged. The letter A is written as " 65".
  std::string inputs = font.data.Encode();
  for (const char32_t letter : letters) inputs += fmt::format(" {}", static_cast<uint32_t>(letter));
  font.data = Cached("tools/bake/interface/fonts.cpp", inputs, [&] {
    Node baked;
    // Set gives back the node that it stored, so its text is empty just when Subset failed.
    if (baked.Set("file", Node::Scalar(Subset(recipe, letters))).text.empty()) {
      fields.Error("cannot read the font " + recipe.path);
    }
    baked.Set("thinning", Node::Number(recipe.thinning));
    return baked;
  });
  font.bundle = "text";
}

// A text may draw on the main font and on the one named after its language, so a letter is refused
// only if neither has it. The error goes to the term that uses the letter.
void CheckLetters(Content& content, const std::string& language) {
  std::vector<std::unique_ptr<Typeface>> faces;
  for (const AssetSource* font : content.OfType("Font")) {
    if (font->name != Font::kMain && font->name != language) continue;
    faces.push_back(std::make_unique<Typeface>(font->data["file"].text));
  }
  for (const Node& term : TermsOf(content, language)) {
    for (const char32_t letter : LettersOf(term.text, language)) {
      if (std::ranges::any_of(faces, [&](const auto& face) { return face->Has(letter); })) continue;
      Fields::Error(term, fmt::format("no glyph for U+{:04X}", static_cast<uint32_t>(letter)));
    }
  }
}

}  // namespace

void BakeFonts(Content& content) {
  for (AssetSource* font : content.OfType("Font")) BakeFont(*font, TermsOf(content, font->name));
  for (const AssetSource* translations : content.OfType("Translations"))
    CheckLetters(content, translations->name);
}

}  // namespace tg
