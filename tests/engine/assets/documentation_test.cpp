/*
 * Loads the YAML examples from the documentation's section on adding things, so that they can't
 * fall behind the code.
 */
#include "engine/base/files.h"
#include "support/engine_test.h"

namespace tg {
namespace {

using DocumentationTest = EngineTest;

TEST_F(DocumentationTest, TheExamplesOfAddingThingsAreSoundContent) {
  const std::string text = ReadFile(ProgramFolder() + "/../../docs/content.md").value();
  int examples = 0;
  for (size_t at = text.find("## Adding things"); (at = text.find("```yaml\n", at)) != text.npos;) {
    at += 8;
    if (text[at] == '#') continue;  // A translation, which is no asset.
    AddContent(text.substr(at, text.find("```", at) - at));
    ++examples;
  }
  // Without this count, a renamed heading would leave the loop empty and the test passing.
  EXPECT_EQ(examples, 3);
}

}  // namespace
}  // namespace tg
