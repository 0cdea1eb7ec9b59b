/*
 * Checks text on its way from markup to the screen: shaping into glyphs, breaking into lines,
 * shrinking to a box, building a mesh, and filling in translated terms. The shaping and line tests
 * call the functions directly with a language. The others spawn a text on a canvas and read its
 * layout, its string or the logged errors.
 */
#include "engine/text/text.h"

#include "engine/text/font.h"
#include "engine/text/localized_text.h"
#include "engine/text/rich_text.h"
#include "support/engine_test.h"

namespace tg {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TextTest : public EngineTest {
 protected:
  static ShapedText Shape(const std::string& markup, const std::string& language) {
    return ShapeText(markup, Font::FacesFor(language), language);
  }

  // Counts the glyphs of each line at font size 100, with the width given in multiples of that
  // size.
  static std::vector<size_t> LineLengths(const std::string& markup, const char* language,
                                         float ems) {
    std::vector<size_t> lengths;
    for (const TextLine& line : BreakLines(Shape(markup, language).glyphs, 100, ems * 100).lines) {
      lengths.push_back(line.end - line.begin);
    }
    return lengths;
  }

  // The components are pasted into a YAML map and must include a Text, as the result is
  // dereferenced.
  static Text& SpawnText(const std::string& components) {
    const SceneObject* canvas =
        Spawn("{Canvas: {}, children: [{RectTransform: {size: [400, 60]}, " + components + "}]}");
    return *canvas->GetComponentInChildren<Text>();
  }
};

TEST_F(TextTest, LinesBreakWhereEachScriptAllows) {
  // The space at the break belongs to neither line: 7 and 3 of 11 glyphs.
  EXPECT_THAT(LineLengths("mmm mmm mmm", "en", 6.5f), ElementsAre(7, 3));
  EXPECT_THAT(LineLengths("a\n\nb", "en", 9), ElementsAre(1, 0, 1));
  // Three characters would fit into 3.2 ems, but the words of two stay whole.
  EXPECT_THAT(LineLengths("苹果水果大炮", "zh-CN", 3.2f), ElementsAre(2, 2, 2));
  EXPECT_THAT(LineLengths("苹果水果。", "zh-CN", 4.2f), ElementsAre(2, 3))
      << "no line starts with 。";
  // Six would fit, but the second word would be split, so the line ends after the particle.
  EXPECT_THAT(LineLengths("リンゴをトマトに", "ja", 6.2f), ElementsAre(4, 4));
  EXPECT_THAT(LineLengths("천만 한국어", "ko", 4.4f), ElementsAre(2, 3));
  // The sprite counts as one glyph: with a space and three digits it makes 5.
  EXPECT_THAT(LineLengths("mm <sprite name=\"money\"> 500", "en", 4.2f), ElementsAre(2, 5));
}

TEST_F(TextTest, LettersTakeTheirLanguagesCaseAndForm) {
  // Turkish capitalizes i with its dot, English without.
  EXPECT_EQ(Shape("<uppercase>i</uppercase>", "tr").glyphs[0].id, Shape("İ", "tr").glyphs[0].id);
  EXPECT_EQ(Shape("<uppercase>i</uppercase>", "en").glyphs[0].id, Shape("I", "en").glyphs[0].id);
  // One code point, but Japanese and Chinese draw it from different faces.
  EXPECT_NE(Shape("秒", "ja").glyphs[0].face, Shape("秒", "zh-CN").glyphs[0].face);
  EXPECT_EQ(Shape("AяЁ한ğşıœçãñß¿¡«»„“”’…–—€×\u00A0\u202F", "en").missingLetters, U"");
}

TEST_F(TextTest, ShrinksToFitAndReportsWhatCannot) {
  Text& text = SpawnText("Text: {text: Hi, size: 50, minSize: 25}");
  EXPECT_EQ(text.GetLayout().fontSize, 50);

  text.SetText("Donaudampfschiff");
  EXPECT_EQ(text.GetLayout().lines.size(), 1u);
  // The word is too wide at size 50, so it shrinks until it nearly fills the 400 wide box, on one
  // line.
  EXPECT_NEAR(text.GetLayout().Width(), 396, 5);
  Do("state");

  // Too wide even at the smallest size of 25.
  text.SetText(std::string(90, 'W'));
  // Called for the errors it brings up, not for its result.
  text.VisibleText();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("overflows")));

  // An emoji without a glyph, then a byte that is not valid UTF-8.
  text.SetText("\U0001F600 \xFF");
  text.VisibleText();
  EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("U+1F600")));
}

TEST_F(TextTest, UnchangedTextIsNotRebuilt) {
  Text& text = SpawnText("Text: {text: '12'}");
  // Builds the mesh first, so that the count below holds nothing but later rebuilds.
  text.GetMesh();
  const int before = Text::RebuildCount();
  text.SetText("12");
  // A new colour must not cause a rebuild either.
  text.SetColor(kBlack);
  RunFrames(2);
  text.GetMesh();
  EXPECT_EQ(Text::RebuildCount(), before);
  text.SetText("13");
  text.GetMesh();
  EXPECT_GT(Text::RebuildCount(), before);
}

TEST_F(TextTest, LocalizedTextFollowsItsParametersAndTheLanguage) {
  AddContent(R"(Translations:
    en: {terms: {Pick: "Pick {NUM} {FRUIT}", Other: Other}}
    de: {terms: {Pick: "{FRUIT}: {NUM}"}})");
  Text& text = SpawnText("Text: {}, LocalizedText: {term: Pick, prefix: '> '}");
  LocalizedText& localized = *text.GetComponent<LocalizedText>();
  // A value that looks like a placeholder must come out as it is, not be filled in again.
  localized.SetParameter("NUM", "{FRUIT}");
  localized.SetParameter("FRUIT", "figs");
  localized.SetSuffix("!");
  EXPECT_EQ(text.GetText(), "> Pick {FRUIT} figs!");

  Localization::SetLanguage("de");
  EXPECT_EQ(text.GetText(), "> figs: {FRUIT}!");
  localized.SetTerm("Other", "Assets/SuperTitleFont");
  // German has no such term, so the English one is used.
  EXPECT_EQ(text.GetText(), "> Other!");
  EXPECT_EQ(text.GetFontMaterial()->Name(), "Assets/SuperTitleFont");

  localized.SetTerm("Nothing");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nothing")));
  SpawnText("Text: {}, LocalizedText: {term: Nowhere}");
  EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("no term 'Nowhere'")));
}

TEST(Localization, TheLocalePicksTheNearestLanguage) {
  // Underscores work as hyphens, and what follows a dot or an @ is ignored. A script outranks a
  // region: zh-HK gives zh-TW, but zh-Hans-HK gives zh-CN. American regions of Spanish share
  // es-MX, and what matches nothing falls back to English.
  const std::pair<const char*, const char*> cases[] = {{"C", "en"},
                                                       {"nl_NL", "en"},
                                                       {"pt_BR.UTF-8", "pt"},
                                                       {"zh", "zh-CN"},
                                                       {"zh-HK", "zh-TW"},
                                                       {"es", "es"},
                                                       {"es_AR", "es-MX"},
                                                       {"de_AT@euro", "de"},
                                                       {"zh-TW", "zh-TW"},
                                                       {"es-419", "es-MX"},
                                                       {"es-US", "es-MX"},
                                                       {"pt-PT", "pt"},
                                                       {"zh-Hans-HK", "zh-CN"},
                                                       {"zh-SG", "zh-CN"},
                                                       {"xx-YY", "en"},
                                                       {"", "en"},
                                                       {"tr-TR", "tr"}};
  for (const auto& [locale, language] : cases) {
    Localization::UseLocale(locale);
    EXPECT_EQ(Localization::CurrentLanguageCode(), language) << locale;
  }
}

}  // namespace
}  // namespace tg
