/*
 * Paints a card in the colours of one rarity. SetColors picks the definition, writes two of its
 * colours into the background's own material and tints the frame and sunbeams, then leaves the
 * titles to SetTitleUnderlay.
 */
#include "game/ui/widgets/rarity_colors.h"

#include "engine/text/text.h"
#include "engine/ui/image.h"

namespace tg {

void FruitRarityColorDefinition::Describe(Fields& fields) {
  REQUIRED_FIELD(backGroundColor);
  REQUIRED_FIELD(foreGroundColor);
  REQUIRED_FIELD(fruitFrameColor);
  REQUIRED_FIELD(SunBeamColor);
}

void UI_FruitRarityBasedColorChanger::Describe(Fields& fields) {
  REQUIRED_FIELD(colorDefinitions);
  REQUIRED_FIELD(background);
  FIELD(fruitFrame);
  FIELD(sunbeams);
  FIELD(titleTexts);
}

void UI_FruitRarityBasedColorChanger::SetColors(FruitRarity rarity) {
  // The rarity's number is the index, and at() throws for one past the fourth entry.
  const FruitRarityColorDefinition& colors = *colorDefinitions.at(static_cast<size_t>(rarity));
  if (Material* backgroundMaterial = background->OwnMaterial()) {
    backgroundMaterial->SetColor("_ForegroundColor", colors.foreGroundColor);
    backgroundMaterial->SetColor("_BackgroundColor", colors.backGroundColor);
  }
  if (fruitFrame) fruitFrame->SetColor(colors.fruitFrameColor);
  for (Image* sunbeam : sunbeams) sunbeam->SetColor(colors.SunBeamColor);
  if (!titleTexts.empty()) SetTitleUnderlay(colors.foreGroundColor);
}

void UI_FruitRarityBasedColorChanger::SetTitleUnderlay(const Color& color) {
  const Material* current = titleTexts.front()->GetFontMaterial();
  // A copy keeps the colour away from other texts that use the same font material. Later calls
  // find the copy already on the first title and only recolour it.
  if (current != titleMaterial.get()) titleMaterial = current->Copy();
  titleMaterial->SetColor("_UnderlayColor", color);
  for (Text* title : titleTexts) title->SetFontMaterial(titleMaterial);
}

REGISTER_ASSET(FruitRarityColorDefinition);
REGISTER_COMPONENT(UI_FruitRarityBasedColorChanger);

}  // namespace tg
