// The player's language, and the texts of content/translations looked up by term.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/base/event.h"
#include "engine/text/culture.h"

namespace tg {

struct Node;

// Each value takes the place of "{NAME}" in a translation.
using TermParameters = std::map<std::string, std::string, std::less<>>;

class Localization {
 public:
  static constexpr char kFallbackLanguage[] = "en";
  static Event<> OnLanguageChanged;

  // In English where the language lacks it. An unknown term logs an error and is given back.
  static std::string GetTranslation(std::string_view term, const TermParameters& parameters = {});
  static bool HasTerm(std::string_view term);
  // For a `Describe` or `OnLoaded`: stops the bake if there is no such term.
  static void RequireTerm(const Node& at, std::string_view term);

  // Both follow the device's locale until they are set.
  static const std::string& CurrentLanguageCode();
  static const Culture& CurrentCulture();
  static void SetLanguage(std::string_view code);
  // Takes the culture of a locale such as "pt_BR.UTF-8", and the language nearest to it.
  static void UseLocale(std::string_view locale);

  static std::span<const std::string_view> LanguageCodes();
};

// A field that names a term. The bake refuses one that English lacks.
struct Term : std::string {};
void ReadValue(Fields& fields, const Node& node, Term& term);

// All the texts of the language whose code is its name.
class Translations : public Asset {
 public:
  void Describe(Fields& fields) override;

  std::map<std::string, std::string, std::less<>> terms;
};

}  // namespace tg
