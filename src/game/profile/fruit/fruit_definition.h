// The authored data of one fruit kind.
#pragma once

#include "engine/assets/asset.h"
#include "game/profile/fruit/fruit_types.h"

namespace tg {

class CharacterDefinition;
class CharacterHealthConfig;
class Sprite;
class Template;

// Fruit keeps a bare pointer to its definition, so a definition must outlive the fruit made from
// it. Outside loading the data is read through const getters.
class FruitDefinition : public Asset {
 public:
  // The rarity factors are already part of a fruit's stored value. Changing one also shifts how
  // the value of fruit saved earlier splits into tree and bonus shares.
  static constexpr float commonValueMultiplier = 1;
  static constexpr float rareValueMultiplier = 1.1f;
  static constexpr float epicValueMultiplier = 1.25f;
  static constexpr float legendaryValueMultiplier = 1.75f;

  void Describe(Fields& fields) override;

  float GetValueMultiplier() const;
  std::string GetDisplayName() const;
  // The whole term, which also identifies the kind in analytics and achievements.
  std::string GetNameLocalizationKey() const { return "FruitNames/" + nameLocalizationKey; }
  float GetCompostValueMultiplier() const { return compostValueMultiplier; }
  const Sprite* GetSprite() const { return sprite; }
  const Template* GetFruitPreviewCharacterTemplate() const { return previewCharacterTemplate; }
  FruitRarity GetFruitRarity() const { return fruitRarity; }
  FruitTypes GetFruitType() const { return fruitType; }
  const CharacterHealthConfig* GetCharacterHealthConfig() const { return characterHealthConfig; }
  const CharacterDefinition* GetCharacterDefinition() const { return characterDefinition; }

 private:
  // Only the last part of the term: "FN_Example" becomes "FruitNames/FN_Example" in
  // GetNameLocalizationKey.
  std::string nameLocalizationKey = "FN_";
  FruitTypes fruitType = FruitTypes::Apple;
  FruitRarity fruitRarity = FruitRarity::Common;
  // Null unless content names a template, as with the other pointers below.
  const Template* previewCharacterTemplate = nullptr;
  // A share of the fruit's stored value, without the level bonus: at 0.5, a fruit worth 80
  // composts for 40.
  float compostValueMultiplier = 0.5f;
  const Sprite* sprite = nullptr;
  const CharacterHealthConfig* characterHealthConfig = nullptr;
  const CharacterDefinition* characterDefinition = nullptr;
};

}  // namespace tg
