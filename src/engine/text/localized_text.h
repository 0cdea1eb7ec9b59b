// Keeps the Text on its object showing a term in the current language. Every change shows at once.
#pragma once

#include "engine/scene/component.h"
#include "engine/text/localization.h"

namespace tg {

class Text;

class LocalizedText : public Component {
 public:
  Event<> OnLocalized;

  const std::string& GetTerm() const { return term; }
  // An empty term empties the text.
  void SetTerm(std::string_view newTerm);
  // A secondary term names the font material to show the text in.
  void SetTerm(std::string_view newTerm, std::string_view secondaryTerm);
  void SetParameter(std::string_view name, std::string value);
  void SetPrefix(std::string newPrefix);
  void SetSuffix(std::string newSuffix);
  // Writes the text again, after something else has written to it. Nothing without a term.
  void Localize();

  Text* GetText() const;

  void Describe(Fields& fields) override;
  void OnCreated() override;

 private:
  Term term;
  TermParameters parameters;
  std::string prefix;
  std::string suffix;
};

}  // namespace tg
