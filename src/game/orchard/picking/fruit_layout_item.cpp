/*
 * Shows the fruit given through SetFruit and acts on its own copy of it: one button adds the
 * compost value to the player's money, the other starts a roll. Until SetFruit has been called,
 * the buttons and the frame update do nothing.
 */
#include "game/orchard/picking/fruit_layout_item.h"

#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "game/core/string_utilities.h"
#include "game/profile/player_profile_handler.h"
#include "game/run/roll_starter.h"

namespace tg {

REGISTER_COMPONENT(FruitLayoutItem);

void FruitLayoutItem::Describe(Fields& fields) {
  REQUIRED_FIELD(nameText);
  REQUIRED_FIELD(valueText);
  REQUIRED_FIELD(compostText);
  REQUIRED_FIELD(image);
  OPERATION(CompostButton);
  OPERATION(RollButton);
}

void FruitLayoutItem::SetFruit(const Fruit& newFruit) {
  fruit = newFruit;
  nameText->SetText(fruit->GetFruitName());
  image->SetSprite(fruit->GetDefinition()->GetSprite());
}

// Worked out again each frame, so a change in the fruit's worth shows without another SetFruit.
void FruitLayoutItem::OnFrame() {
  if (!fruit) return;
  valueText->SetText(StringUtilities::FormatMoneyOutput(fruit->GetValue(true)));
  compostText->SetText("Compost\n+" + StringUtilities::FormatMoneyOutput(fruit->GetCompostValue()));
}

void FruitLayoutItem::CompostButton() {
  if (fruit) PlayerProfileHandler::ChangePlayerProfile_Money(fruit->GetCompostValue());
}

void FruitLayoutItem::RollButton() {
  if (fruit) RollStarter::RollFruit(*fruit);
}

}  // namespace tg
