// The pieces that the collection book's pages are filled with.
#pragma once

#include "engine/scene/component.h"
#include "game/profile/fruit/fruit_types.h"

namespace tg {

class Button;
class FruitGroup;
class Image;
class LocalizedText;
class Sprite;
class Text;

// One fruit type on the first page. It opens only once a fruit of the type is known.
class Zirazavod_FruitGroupButton : public Component {
 public:
  void UpdateData(FruitTypes fruitType, const Sprite* icon, const FruitGroup* group);
  void SubscribeToButton(std::function<void()> action);
  void UpdateDiscoveredStatus();

  void Describe(Fields& fields) override;

 private:
  void UpdateFruitImages();

  Ref<Image> fruitTypeImage;
  Ref<LocalizedText> knownFruitTypeText;
  Ref<LocalizedText> unknownFruitTypeText;
  TemplateOf<Image> fruitImageTemplate;
  Ref<SceneObject> fruitImageLayoutGroup;

  FruitTypes displayFruitType = FruitTypes::Apple;
  const FruitGroup* fruitGroup = nullptr;
  std::vector<Ref<Image>> fruitImages;
};

// One fruit kind on a type's page: a nameless shadow until it is discovered.
class Zirazavod_FruitDisplay : public Component {
 public:
  void UpdateDisplay(std::string_view term, const Sprite* sprite, bool discovered);

  void Describe(Fields& fields) override;

 private:
  Ref<Image> fruitDisplay;
  Ref<LocalizedText> nameDisplay;
  Ref<SceneObject> additionalUndiscoveredNotifier;
};

class Zirazavod_StatDisplay : public Component {
 public:
  void UpdateDisplay(std::string_view term, const std::string& text);

  void Describe(Fields& fields) override;

 private:
  Ref<LocalizedText> statNameDisplay;
  Ref<Text> statDisplay;
};

}  // namespace tg
