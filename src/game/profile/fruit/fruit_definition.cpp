/*
 * Binds a fruit kind's authored fields and derives its rarity multiplier and translated name from
 * them. Fruit relies on the multiplier to split a value into its shares.
 */
#include "game/profile/fruit/fruit_definition.h"

#include "engine/base/log.h"
#include "engine/scene/template.h"
#include "engine/text/localization.h"
#include "engine/text/sprite.h"
#include "game/run/character_health.h"
#include "game/run/characters/character.h"

namespace tg {

REGISTER_ASSET(FruitDefinition);

void FruitDefinition::Describe(Fields& fields) {
  FIELD(nameLocalizationKey);
  REQUIRED_FIELD(fruitType);
  REQUIRED_FIELD(fruitRarity);
  FIELD(previewCharacterTemplate);
  FIELD(compostValueMultiplier);
  FIELD(sprite);
  FIELD(characterHealthConfig);
  FIELD(characterDefinition);
}

// Fruit::GetTreeValue divides by this, so it must never be 0: an Epic fruit worth 125 has a tree
// value of 125 / 1.25 = 100. The switch has no default, and a value outside the four rarities
// reaches the log below and counts as 1.
float FruitDefinition::GetValueMultiplier() const {
  switch (fruitRarity) {
    case FruitRarity::Common:
      return commonValueMultiplier;
    case FruitRarity::Rare:
      return rareValueMultiplier;
    case FruitRarity::Epic:
      return epicValueMultiplier;
    case FruitRarity::Legendary:
      return legendaryValueMultiplier;
  }
  LogError("Value not assigned for {}", EnumName(fruitRarity));
  return 1;
}

std::string FruitDefinition::GetDisplayName() const {
  return Localization::GetTranslation(GetNameLocalizationKey());
}

}  // namespace tg
