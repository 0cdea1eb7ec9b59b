/*
 * Splits markup into spans of one look each, and makes plain or escaped forms of a text. The
 * parser takes a known tag or a stretch of text off the front until nothing is left. Tags change a
 * stack of colours and a depth of upper case, or add an icon or a letter, and text takes its look
 * from that state at the moment it is added.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <utility>

#include "engine/base/hex_color.h"

namespace tg {
namespace {

// Wants at least one character in the middle, so a sprite tag with an empty name is no tag and is
// shown as text.
std::optional<std::string_view> Between(std::string_view text, std::string_view before,
                                        std::string_view after) {
  if (text.size() <= before.size() + after.size()) return std::nullopt;
  if (!text.starts_with(before) || !text.ends_with(after)) return std::nullopt;
  return text.substr(before.size(), text.size() - before.size() - after.size());
}

class Parser {
 public:
  std::vector<TextSpan> Parse(std::string_view markup) {
    while (!markup.empty()) {
      size_t length = ReadTag(markup);
      if (length == 0) {
        // The search starts at 1 so that a "<" which opens no tag is taken as text and the loop
        // moves on. "a <b" is read as "a " and then "<b".
        length = std::min(markup.find('<', 1), markup.size());
        AddText(markup.substr(0, length));
      }
      markup.remove_prefix(length);
    }
    return std::move(spans);
  }

 private:
  // The length of the tag that `markup` starts with, or 0 if it starts with none that is known.
  size_t ReadTag(std::string_view markup) {
    if (markup.front() != '<') return 0;
    const size_t close = markup.find_first_of("<>", 1);
    if (close == std::string_view::npos || markup[close] != '>') return 0;
    return Apply(markup.substr(1, close - 1)) ? close + 1 : 0;
  }

  bool Apply(std::string_view tag) {
    if (const auto name = Between(tag, "sprite name=\"", "\"")) {
      spans.emplace_back().sprite = *name;
    } else if (const auto color = ParseHexColor(Between(tag, "color=", "").value_or(""))) {
      colors.push_back(*color);
    } else if (tag == "/color") {
      if (!colors.empty()) colors.pop_back();
    } else if (tag == "uppercase" || tag == "allcaps") {
      ++upperCaseDepth;
    } else if (tag == "/uppercase" || tag == "/allcaps") {
      // Stops at 0, or a stray closing tag would cancel the next opening one.
      upperCaseDepth = std::max(0, upperCaseDepth - 1);
    } else if (tag == "lt") {
      AddText("<");
    } else {
      return false;
    }
    return true;
  }

  void AddText(std::string_view text) {
    TextSpan look;
    if (!colors.empty()) look.color = colors.back();
    look.upperCase = upperCaseDepth > 0;
    // Text of the same look joins the last span, so "a", an lt tag and "b" give the one span
    // "a<b". Nothing is joined to an icon's span.
    const bool continuesLast = !spans.empty() && spans.back().sprite.empty() &&
                               spans.back().color == look.color &&
                               spans.back().upperCase == look.upperCase;
    if (!continuesLast) spans.push_back(look);
    spans.back().text += text;
  }

  std::vector<TextSpan> spans;
  std::vector<Color> colors;
  int upperCaseDepth = 0;
};

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view markup) { return Parser().Parse(markup); }

std::string StripRichText(std::string_view markup) {
  std::string plain;
  for (const TextSpan& span : ParseRichText(markup)) plain += span.text;
  return plain;
}

std::string EscapeRichText(std::string_view text) {
  std::string markup;
  for (const char letter : text) {
    if (letter == '<') {
      markup += "<lt>";
    } else {
      // Without the cast, the bytes of UTF-8 letters beyond ASCII are negative where char is
      // signed, and would turn into spaces like control characters.
      markup += static_cast<unsigned char>(letter) < ' ' ? ' ' : letter;
    }
  }
  return markup;
}

}  // namespace tg
