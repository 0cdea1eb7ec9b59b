// Recolours a fruit's card by the fruit's rarity.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class Image;
class Material;
class Text;
enum class FruitRarity;

class FruitRarityColorDefinition : public Asset {
 public:
  Color backGroundColor = kWhite;
  // Colours the titles' underlay as well as the background.
  Color foreGroundColor = kWhite;
  Color fruitFrameColor = kWhite;
  Color SunBeamColor = kWhite;

  void Describe(Fields& fields) override;
};

class UI_FruitRarityBasedColorChanger : public Component {
 public:
  void SetColors(FruitRarity rarity);

  void Describe(Fields& fields) override;

 private:
  void SetTitleUnderlay(const Color& color);

  // The order must follow the numeric values of FruitRarity, and SetColors dereferences the entry
  // without a null test.
  std::array<const FruitRarityColorDefinition*, 4> colorDefinitions{};  // By rarity.
  Ref<Image> background;  // With a two-colour material.
  Ref<Image> fruitFrame;
  std::vector<Ref<Image>> sunbeams;
  // The first title supplies the font material that all of them then share. May be empty.
  std::vector<Ref<Text>> titleTexts;
  // Null until the titles are first coloured.
  std::shared_ptr<Material> titleMaterial;
};

}  // namespace tg
