/*
 * Runs one faulty German translation after another through the translation and font steps of the
 * bake, against English terms that stay the same. Each pass has to leave exactly one error, and
 * that error has to name the fault.
 */
#include "bake/interface/languages.h"

#include "engine/base/files.h"
#include "support/engine_test.h"

namespace tg {
namespace {

using LanguagesTest = EngineTest;

TEST_F(LanguagesTest, TheBakeRefusesFaultyTranslations) {
  // Apart from its one fault every German text matches the English, so a second complaint would
  // fail the case.
  const std::pair<const char*, const char*> cases[] = {
      {"A: eins {NUM}", "'de' lacks this term"},
      {"A: eins {NUM}\nB: zwei\nC: drei", "English has no such term"},
      {"A: eins {ZAHL}\nB: zwei", "other parameters"},
      {"A: eins {NUM}\nB: <sprite name=\"euro\">", "no Sprite 'euro'"},
      {"A: eins {NUM}\nB: 二", "no glyph for U+4E8C"},
  };
  const std::string folder = dataFolder.Path() + "/translations/";
  MakeFolder(folder + "en");
  MakeFolder(folder + "de");
  WriteFileAtomically(folder + "en/a.yaml", "A: one {NUM}\nB: two");
  for (const auto& [german, complaint] : cases) {
    // Only the German file is rewritten; the English one serves all cases.
    WriteFileAtomically(folder + "de/a.yaml", german);
    Content content = ExpandDocuments(Node::List(
        {ParseYaml("Font: {main: {path: /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf}}",
                   "f.yaml")}));
    content.folder = dataFolder.Path();
    BakeTranslations(content);
    BakeFonts(content);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace tg
