/*
 * Looks up translated texts by term and holds the language and culture in use. A lookup tries the
 * current language, then the fallback, and otherwise hands back the term itself; a pattern that is
 * found gets its parameters filled in. Both ways of changing the language raise the event after
 * the change, so that listeners already read the new state. Terms are checked against the fallback
 * language alone.
 */
#include "engine/text/localization.h"

#include <algorithm>
#include <optional>

#include "engine/assets/fields.h"
#include "engine/base/device.h"
#include "engine/base/log.h"

namespace tg {
namespace {

constexpr std::string_view kLanguageCodes[] = {"en", "zh-CN", "zh-TW", "fr", "de",    "it", "ja",
                                               "ko", "pt",    "ru",    "es", "es-MX", "tr"};

// Chinese is chosen by script and Spanish by region, so a Spanish locale with region MX, or with
// none, gives es-MX. Other languages are matched by their bare code, and one that is not in the
// list becomes English.
std::string NearestLanguage(std::string_view locale) {
  const LocaleName name(locale);
  if (name.language == "zh") return name.script == "Hant" ? "zh-TW" : "zh-CN";
  if (name.language == "es") return name.region == "ES" ? "es" : "es-MX";
  const bool isOffered = std::ranges::count(kLanguageCodes, name.language) > 0;
  return isOffered ? name.language : Localization::kFallbackLanguage;
}

struct Choice {
  explicit Choice(std::string_view locale) : language(NearestLanguage(locale)), culture(locale) {}

  std::string language;
  Culture culture;
};

// Made on the first call, so the device's locale is read then and not at program start.
Choice& Current() {
  static Choice choice(Device().locale);
  return choice;
}

const std::string* FindIn(std::string_view language, std::string_view term) {
  const auto* translations = Assets::Find<Translations>(language);
  if (!translations) return nullptr;
  const auto found = translations->terms.find(term);
  return found == translations->terms.end() ? nullptr : &found->second;
}

// In one pass, so that a value which itself holds braces is left alone.
std::string FillIn(std::string_view pattern, const TermParameters& parameters) {
  std::string text;
  for (size_t close; (close = pattern.find('}')) != pattern.npos;
       pattern.remove_prefix(close + 1)) {
    // The nearest brace before the closing one opens the name, so "a{b{NAME}" fills in NAME and
    // keeps "a{b". Without an opening brace or a known name the piece is copied unchanged.
    const size_t open = pattern.rfind('{', close);
    const auto parameter = open == pattern.npos
                               ? parameters.end()
                               : parameters.find(pattern.substr(open + 1, close - open - 1));
    if (parameter == parameters.end()) {
      text += pattern.substr(0, close + 1);
    } else {
      text.append(pattern.substr(0, open)).append(parameter->second);
    }
  }
  return text.append(pattern);
}

}  // namespace

Event<> Localization::OnLanguageChanged;

std::string Localization::GetTranslation(std::string_view term, const TermParameters& parameters) {
  const std::string* pattern = FindIn(Current().language, term);
  if (!pattern) pattern = FindIn(kFallbackLanguage, term);
  if (pattern) return FillIn(*pattern, parameters);
  LogError("Missing term '{}'", term);
  return std::string(term);
}

bool Localization::HasTerm(std::string_view term) { return FindIn(kFallbackLanguage, term); }

void Localization::RequireTerm(const Node& at, std::string_view term) {
  if (Fields::IsBaking() && !HasTerm(term)) Fields::Error(at, fmt::format("no term '{}'", term));
}

const std::string& Localization::CurrentLanguageCode() { return Current().language; }

const Culture& Localization::CurrentCulture() { return Current().culture; }

// Leaves the culture as it was, while `UseLocale` replaces both.
void Localization::SetLanguage(std::string_view code) {
  Current().language = code;
  OnLanguageChanged.Raise();
}

void Localization::UseLocale(std::string_view locale) {
  Current() = Choice(locale);
  OnLanguageChanged.Raise();
}

std::span<const std::string_view> Localization::LanguageCodes() { return kLanguageCodes; }

void ReadValue(Fields& fields, const Node& node, Term& term) {
  // The cast picks the overload for plain strings; without it this function would call itself.
  ReadValue(fields, node, static_cast<std::string&>(term));
  if (!term.empty()) Localization::RequireTerm(node, term);
}

void Translations::Describe(Fields& fields) { FIELD(terms); }

REGISTER_ASSET(Translations);

}  // namespace tg
