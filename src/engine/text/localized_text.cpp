/*
 * Writes prefix, translated term and suffix into the Text on the same object, again after each
 * setter and each change of language. The setters store their value first and then call
 * `Localize`, which reads the stored members and raises `OnLocalized`. With an empty term it
 * returns before doing either.
 */
#include "engine/text/localized_text.h"

#include "engine/render/material.h"
#include "engine/text/text.h"

namespace tg {

void LocalizedText::Describe(Fields& fields) {
  FIELD(term);
  FIELD(parameters);
  FIELD(prefix);
  FIELD(suffix);
  if (Fields::IsBaking() && !GetText()) fields.Error("needs a Text on the same object");
}

void LocalizedText::OnCreated() {
  Localization::OnLanguageChanged.Add(this, &LocalizedText::Localize);
  Localize();
}

Text* LocalizedText::GetText() const { return GetComponent<Text>(); }

void LocalizedText::SetTerm(std::string_view newTerm) {
  term.assign(newTerm);
  // `Localize` does nothing for an empty term, so the old text has to be cleared here.
  if (term.empty()) GetText()->SetText("");
  Localize();
}

void LocalizedText::SetTerm(std::string_view newTerm, std::string_view secondaryTerm) {
  if (const auto* style = Assets::Find<Material>(secondaryTerm)) {
    GetText()->SetFontMaterial(style);
  } else if (!secondaryTerm.empty()) {
    LogError("Missing font material '{}'", secondaryTerm);
  }
  // Comes last, so that whoever hears `OnLocalized` finds the new material in place.
  SetTerm(newTerm);
}

void LocalizedText::SetParameter(std::string_view name, std::string value) {
  parameters[std::string(name)] = std::move(value);
  Localize();
}

void LocalizedText::SetPrefix(std::string newPrefix) {
  prefix = std::move(newPrefix);
  Localize();
}

void LocalizedText::SetSuffix(std::string newSuffix) {
  suffix = std::move(newSuffix);
  Localize();
}

void LocalizedText::Localize() {
  if (term.empty()) return;
  GetText()->SetText(prefix + Localization::GetTranslation(term, parameters) + suffix);
  OnLocalized.Raise();
}

REGISTER_COMPONENT(LocalizedText);

}  // namespace tg
