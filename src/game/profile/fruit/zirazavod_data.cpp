/*
 * Reads the collection book's groups from content and checks that they line up with the fruit
 * types.
 */
#include "game/profile/fruit/zirazavod_data.h"

#include "engine/assets/fields.h"
#include "engine/text/sprite.h"
#include "game/profile/fruit/fruit_definition.h"
#include "game/studio/asset_list.h"

namespace tg {

REGISTER_ASSET(ZirazavodData);

// Reads the entry as a reference to a fruit kind, then copies what the book needs. If no kind
// results, the entry stays as it was.
void ReadValue(Fields& fields, const Node& node, FruitData& entry) {
  const FruitDefinition* kind = nullptr;
  ReadValue(fields, node, kind);
  if (kind) entry = {kind->GetNameLocalizationKey(), kind->Name(), kind->GetSprite()};
}

void FruitGroup::Describe(Fields& fields) {
  REQUIRED_FIELD(fruitType);
  REQUIRED_FIELD(fruitInGroup);
  // Has to stand between the reading of the list and of the sprites: it needs the first entry, and
  // authored sprites must then replace these defaults.
  if (!fruitInGroup.empty()) heroSprite = iconSprite = fruitInGroup.front().fruitSprite;
  FIELD(heroSprite);
  FIELD(iconSprite);
}

void ZirazavodData::Describe(Fields& fields) { REQUIRED_FIELD(fruitGroups); }

void ZirazavodData::OnLoaded(Fields& fields) {
  // GetFruitGroup uses the type's number as an index, so Banana's group must be at index 2.
  if (!std::ranges::equal(fruitGroups, EnumValues<FruitTypes>(), {}, &FruitGroup::GetFruitType)) {
    fields.Error("needs one group for each fruit type, in the order of the types");
  }
}

std::vector<FruitGroup*> ZirazavodData::CreateFruitGroupsIfNeeded(
    const std::vector<std::string>& fruitTypeNames) {
  return MatchToNames(fruitGroups, fruitTypeNames);
}

}  // namespace tg
