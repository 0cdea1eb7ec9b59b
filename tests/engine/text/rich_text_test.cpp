/*
 * Feeds small strings to the rich text functions and compares the plain text or the coloured spans
 * that come back.
 */
#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

namespace tg {
namespace {

TEST(RichText, BrokenMarkupIsShownAsTextAndStrayClosersAreIgnored) {
  for (const char* broken : {"<", "a<b", "<>", "1 < 2 > 0", "<color=#12>", "<color=#GGGGGG>",
                             "<sprite name=\"\">", "<sprite name=\">", "<color=#FFFFFF"}) {
    EXPECT_EQ(StripRichText(broken), broken);
  }
  EXPECT_EQ(StripRichText("</allcaps>5</color></uppercase> K"), "5 K");
  // The first bracket opens no tag and stays as text, and reading resumes at the second.
  EXPECT_EQ(StripRichText("<<color=#FFFFFF>a"), "<a");
}

TEST(RichText, ColoursNest) {
  const auto spans = ParseRichText("<color=#FF0000>a<color=#00FF0000>b</color>c</color>d");
  ASSERT_EQ(spans.size(), 4u);
  // Eight digits end in the alpha, here 0; six mean an alpha of 1.
  EXPECT_EQ(spans[1].color, Color(0, 1, 0, 0));
  // Closing the inner colour returns to the outer red, not to no colour.
  EXPECT_EQ(spans[2].color, Color(1, 0, 0, 1));
  EXPECT_FALSE(spans[3].color);
}

TEST(RichText, EscapedTextIsNeverReadAsTags) {
  const std::string name = "<color=#FF0000><sprite name=\"ad\"><lt>";
  const auto spans = ParseRichText(EscapeRichText(name + "\nx"));
  ASSERT_EQ(spans.size(), 1u);
  // Even an <lt> typed in the name comes back as typed, while a line break becomes a space.
  EXPECT_EQ(spans[0].text, name + " x");
  EXPECT_FALSE(spans[0].color);
}

}  // namespace
}  // namespace tg
