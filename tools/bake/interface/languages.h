// Gathers and checks the translations, and cuts the fonts down to the letters that they use.
#pragma once

#include "bake/content.h"

namespace tg {

// Reads translations/<language>/*.yaml, each a flat map from term to text. A language that is
// there at all must have exactly the English terms, with the same parameters.
void BakeTranslations(Content& content);

// After the translations: refuses every letter that a language's fonts lack.
void BakeFonts(Content& content);

}  // namespace tg
