/*
 * Loads font assets and lists their faces in fallback order for each language, building a list on
 * first request and reusing it afterwards.
 */
#include "engine/text/font.h"

#include <algorithm>

#include "engine/assets/fields.h"

namespace tg {

std::span<const Typeface* const> Font::FacesFor(const std::string& language) {
  static std::map<std::string, std::vector<const Typeface*>> chains;
  std::vector<const Typeface*>& chain = chains[language];
  if (chain.empty()) {
    std::vector<const Font*> fonts = Assets::FindAll<Font>();
    std::ranges::stable_sort(fonts, {}, [&](const Font* font) {
      // False sorts before true, so "main" leads and the language's own font follows; the stable
      // sort leaves the rest in FindAll's order.
      return std::pair(font->Name() != kMain, font->Name() != language);
    });
    for (const Font* font : fonts) chain.push_back(font->face.get());
  }
  return chain;
}

void Font::Describe(Fields& fields) {
  std::string file;
  float thinning = 0;
  REQUIRED_FIELD(file);
  FIELD(thinning);
  face = std::make_unique<Typeface>(std::move(file), thinning);
}

REGISTER_ASSET(Font);

}  // namespace tg
