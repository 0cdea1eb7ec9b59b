/*
 * Turns markup into positioned glyphs that know where a line may start. Each span becomes runs of
 * letters that share a typeface, or a single icon, and its characters are gathered in one string
 * as the glyphs are added. Line starts are found last and over that whole string, because a word
 * may go on across a change of colour or face. An index kept for each glyph leads back from the
 * string to the glyphs.
 */
#include "engine/text/text_shaping.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <map>
#include <memory>

#include "engine/text/rich_text.h"
#include "engine/text/typeface.h"

namespace tg {
namespace {

// Stands for an icon while line breaks are found, so that it sticks to its word like a letter.
constexpr char16_t kIconStandIn = u'x';
// Ems; gives back the room that the styles' bolder strokes take.
constexpr float kLetterSpacing = 0.015f;

icu::UnicodeString Letters(const TextSpan& span, const std::string& language) {
  auto letters = icu::UnicodeString::fromUTF8(span.text);
  // Depends on the language: "i" becomes "İ" in Turkish and "I" in English.
  if (span.upperCase) letters.toUpper(icu::Locale(language.c_str()));
  return letters;
}

// Keeps one breaker per language, owned by the map. It is shared, so a caller has to set its own
// text before reading breaks. One that could not be made is tried again on the next call.
icu::BreakIterator* LineBreaker(const std::string& language) {
  static std::map<std::string, std::unique_ptr<icu::BreakIterator>> breakers;
  auto& breaker = breakers[language];
  if (!breaker) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale(language.c_str());
    locale.setKeywordValue("lb", "strict", status);
    if (language == "ja") locale.setKeywordValue("lw", "phrase", status);
    breaker.reset(icu::BreakIterator::createLineInstance(locale, status));
  }
  return breaker.get();
}

// Chinese may break between any two letters, but a label reads better with its words whole.
void KeepChineseWordsWhole(const icu::UnicodeString& text, std::vector<bool>& starts) {
  UErrorCode status = U_ZERO_ERROR;
  static const std::unique_ptr<icu::BreakIterator> words(
      icu::BreakIterator::createWordInstance(icu::Locale::getChinese(), status));
  // Without a word breaker the line starts stay as the line breaker gave them.
  if (!words) return;
  words->setText(text);
  for (int at = 0; at < text.length(); ++at) starts[at] = starts[at] && words->isBoundary(at);
}

bool IsHangul(char16_t letter) { return ublock_getCode(letter) == UBLOCK_HANGUL_SYLLABLES; }

std::vector<bool> FindLineStarts(const icu::UnicodeString& text, const std::string& language) {
  // One more than the length, because the breaker also reports the end of the text.
  std::vector<bool> starts(text.length() + 1);
  icu::BreakIterator* breaker = LineBreaker(language);
  // With no starts marked, lines end at written breaks or where a word is split by the edge.
  if (!breaker) return starts;
  breaker->setText(text);
  for (int at = breaker->next(); at != icu::BreakIterator::DONE; at = breaker->next()) {
    // Korean has spaces, and reads badly when its words are split.
    starts[at] = !IsHangul(text[at]) || text[at - 1] == u' ';
  }
  if (language.starts_with("zh")) KeepChineseWordsWhole(text, starts);
  return starts;
}

class Shaper {
 public:
  Shaper(std::span<const Typeface* const> faces, const std::string& language)
      : faces(faces), language(language) {}

  ShapedText Shape(std::string_view markup) {
    for (const TextSpan& span : ParseRichText(markup)) {
      if (span.sprite.empty()) {
        AddLetters(Letters(span, language), span.color);
      } else {
        AddIcon(span.sprite);
      }
    }
    MarkLineStarts();
    return std::move(shaped);
  }

 private:
  void AddIcon(const std::string& name) {
    ShapedGlyph& icon = shaped.glyphs.emplace_back();
    icon.kind = ShapedGlyph::Kind::Icon;
    // For an icon the id is its index in `icons`, not a glyph of a face.
    icon.id = shaped.icons.size();
    icon.advance = kIconAdvance;
    shaped.icons.push_back(name);
    sources.push_back(whole.length());
    whole.append(kIconStandIn);
  }

  void AddLetters(const icu::UnicodeString& letters, std::optional<Color> color) {
    icu::UnicodeString run;
    const Typeface* runFace = nullptr;
    for (int at = 0; at < letters.length(); at = letters.moveIndex32(at, 1)) {
      const char32_t letter = Showable(letters.char32At(at));
      const Typeface* face = FaceFor(letter);
      // A run ends where the face changes, since a typeface shapes only its own letters.
      if (face != runFace) {
        AddRun(run, runFace, color);
        run.remove();
        runFace = face;
      }
      run.append(static_cast<UChar32>(letter));
    }
    AddRun(run, runFace, color);
  }

  // Gives the letter to draw for one that no face has. White space, such as a tab, becomes a
  // no-break space and is not reported; anything else becomes "?" and is noted as missing.
  char32_t Showable(char32_t letter) {
    if (FaceFor(letter)) return letter;
    if (u_isUWhiteSpace(static_cast<UChar32>(letter))) return U'\u00A0';
    shaped.missingLetters += letter;
    return U'?';
  }

  const Typeface* FaceFor(char32_t letter) const {
    for (const Typeface* face : faces) {
      // The faces are tried in order. A line break takes the first one, whether or not that has a
      // glyph for it, so that it reaches the shaping and comes out as a glyph.
      if (letter == U'\n' || face->Has(letter)) return face;
    }
    return nullptr;
  }

  void AddRun(const icu::UnicodeString& run, const Typeface* face, std::optional<Color> color) {
    // There is no face for the empty run before the first letter, nor for a replacement that no
    // face has. Returning here keeps such a run out of `whole` too, so the indices still match.
    if (!face) return;
    const std::u16string_view units(run.getBuffer(), run.length());
    for (const Typeface::Glyph& glyph : face->Shape(units)) {
      shaped.glyphs.push_back({KindOf(units[glyph.source]), false, face, glyph.id,
                               glyph.advance + kLetterSpacing, glyph.offsetX, glyph.offsetY,
                               color});
      // `whole` does not hold this run yet, so its length is where the run begins: with 5 units
      // there, a glyph from unit 2 gets 7. The run is appended after the loop for that reason.
      sources.push_back(whole.length() + static_cast<int>(glyph.source));
    }
    whole.append(run);
  }

  static ShapedGlyph::Kind KindOf(char16_t letter) {
    if (letter == u'\n') return ShapedGlyph::Kind::LineBreak;
    return u_isUWhiteSpace(letter) ? ShapedGlyph::Kind::Space : ShapedGlyph::Kind::Letter;
  }

  // Needs the complete `whole`. The first glyph is left unmarked, as it begins a line anyway.
  void MarkLineStarts() {
    const std::vector<bool> starts = FindLineStarts(whole, language);
    std::vector<ShapedGlyph>& glyphs = shaped.glyphs;
    for (size_t i = 1; i < glyphs.size(); ++i) {
      // Keeps an icon, the space after it and what follows on one line, as with a coin and its
      // "50".
      const bool isAmountOfIcon = i >= 2 && glyphs[i - 2].kind == ShapedGlyph::Kind::Icon &&
                                  glyphs[i - 1].kind == ShapedGlyph::Kind::Space;
      // Glyphs that come from the same place in the text, such as a letter and its accent, are not
      // parted.
      glyphs[i].mayStartLine =
          starts[sources[i]] && sources[i] != sources[i - 1] && !isAmountOfIcon;
    }
  }

  std::span<const Typeface* const> faces;
  const std::string& language;
  ShapedText shaped;
  icu::UnicodeString whole;
  std::vector<int> sources;  // for each glyph, where it starts in `whole`
};

}  // namespace

ShapedText ShapeText(std::string_view markup, std::span<const Typeface* const> faces,
                     const std::string& language) {
  // The shaper refers to both arguments without copying them, so it must not outlive this call.
  return Shaper(faces, language).Shape(markup);
}

// Collects the letters in both their given and upper case, as a tag may ask for either. "aß" gives
// a, ß, A and S, since the capital form of "ß" is "SS".
std::set<char32_t> LettersOf(std::string_view markup, const std::string& language) {
  TextSpan span;
  span.text = StripRichText(markup);
  icu::UnicodeString both = Letters(span, language);
  span.upperCase = true;
  both += Letters(span, language);

  std::set<char32_t> letters;
  // Steps by whole code points, so that a letter made of two UTF-16 units counts as one.
  for (int at = 0; at < both.length(); at = both.moveIndex32(at, 1)) {
    if (!u_isUWhiteSpace(both.char32At(at))) letters.insert(both.char32At(at));
  }
  return letters;
}

}  // namespace tg
