// A card for a fruit that belongs to no tree, with buttons to roll and to compost it.
#pragma once

#include "engine/scene/component.h"
#include "game/profile/fruit/fruit.h"

namespace tg {

class Image;
class Text;

class FruitLayoutItem : public Component {
 public:
  void SetFruit(const Fruit& newFruit);
  const std::optional<Fruit>& GetFruit() const { return fruit; }
  void CompostButton();
  void RollButton();

  void Describe(Fields& fields) override;
  void OnFrame() override;

 private:
  Ref<Text> nameText;
  Ref<Text> valueText;
  Ref<Text> compostText;
  Ref<Image> image;
  std::optional<Fruit> fruit;
};

}  // namespace tg
