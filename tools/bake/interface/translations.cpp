/*
 * Merges the term files of each language, holds them against English and adds one Translations
 * asset for every language that has terms. Icons in the texts are looked up among the Sprite
 * assets, so those have to be in the content already. A fault is logged at its entry and doesn't
 * keep the asset from being added.
 */
#include "bake/interface/languages.h"
#include "engine/assets/fields.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/text/localization.h"
#include "engine/text/rich_text.h"

namespace tg {
namespace {

using Terms = std::map<std::string, Node>;

Terms ReadLanguage(const Content& content, std::string_view code) {
  Terms terms;
  for (const std::string& path : content.Files(fmt::format("translations/{}", code), ".yaml")) {
    for (const Node& entry : ParseYaml(ReadFile(path).value_or(""), path).items) {
      if (!entry.IsScalar()) Fields::Error(entry, "needs a text; quote one that starts with '{'");
      // All files of a language share one set of terms. The first definition stays, and a later
      // one is reported with the place of the first.
      const auto [known, isNew] = terms.try_emplace(entry.key, entry);
      if (!isNew) Fields::Error(entry, "is also defined at " + known->second.Where());
    }
  }
  return terms;
}

// Each name keeps its opening brace: "{count} of {total}" gives "{count" and "{total". Being a
// set, it lets a translation reorder or repeat parameters.
std::set<std::string> ParametersOf(const std::string& text) {
  std::set<std::string> names;
  for (size_t open = 0; (open = text.find('{', open)) != text.npos; ++open) {
    names.insert(text.substr(open, text.find('}', open) - open));
  }
  return names;
}

void CompareWithEnglish(std::string_view code, const Terms& terms, const Terms& english) {
  for (const auto& [term, entry] : english) {
    // Reported at the English entry, since the translation has no line to point to.
    if (!terms.contains(term)) Fields::Error(entry, fmt::format("'{}' lacks this term", code));
  }
  for (const auto& [term, entry] : terms) {
    const auto original = english.find(term);
    if (original == english.end()) {
      Fields::Error(entry, "English has no such term");
    } else if (ParametersOf(entry.text) != ParametersOf(original->second.text)) {
      Fields::Error(entry, "has other parameters than in English");
    }
  }
}

void CheckIcons(const Terms& terms, const std::vector<AssetSource*>& sprites) {
  for (const auto& [term, entry] : terms) {
    for (const TextSpan& span : ParseRichText(entry.text)) {
      if (!span.sprite.empty() &&
          std::ranges::count(sprites, span.sprite, &AssetSource::name) == 0) {
        Fields::Error(entry, "no Sprite '" + span.sprite + "'");
      }
    }
  }
}

}  // namespace

void BakeTranslations(Content& content) {
  const Terms english = ReadLanguage(content, Localization::kFallbackLanguage);
  for (const std::string_view code : Localization::LanguageCodes()) {
    // English is copied because the loop below moves the entries out, while later languages are
    // still compared with it.
    Terms terms = code == Localization::kFallbackLanguage ? english : ReadLanguage(content, code);
    // Has to come before the comparison, which would report every English term as lacking.
    if (terms.empty()) continue;
    CompareWithEnglish(code, terms, english);
    CheckIcons(terms, content.OfType("Sprite"));
    Node translations;
    // A reference into `translations`, so it has to be filled before that is moved into the
    // content.
    Node& all = translations.Set("terms", Node::Map());
    for (auto& [term, entry] : terms) all.items.push_back(std::move(entry));
    content.Add("Translations", std::string(code), std::move(translations), "text");
  }
}

}  // namespace tg
