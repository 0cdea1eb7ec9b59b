// The orchard's two pages for a picked fruit: its discovery, and the choice to roll or compost it.
#pragma once

#include "game/ui/menus/menu.h"

namespace tg {

class Button;
class Camera;
class Fruit;
class LocalizedText;
class OrchardMenu;
class SoundEffect;
class Text;
class TwoStepSystem;
class UI_3DFruitPreviewHandler;

// Shows the fruit's name and model in its rarity's colours.
class MenuStagePickedFruit : public MenuStage {
 public:
  void OpenMenuStage() override;

  void Describe(Fields& fields) override;

 protected:
  const Fruit& PickedFruit() const;

  Ref<OrchardMenu> orchardMenu;

 private:
  Ref<LocalizedText> fruitNameDisplay;
  Ref<LocalizedText> fruitRarityDisplay;
  Ref<UI_3DFruitPreviewHandler> fruitPreview;
  Ref<Camera> frameCamera;
};

class MenuStageFruitDiscovery : public MenuStagePickedFruit {
 public:
  void OpenMenuStage() override;
  bool OverrideGoBack() override;

  void Describe(Fields& fields) override;

 private:
  Ref<Button> continueButton;
  const SoundEffect* commonRaritySound = nullptr;
  const SoundEffect* rareRaritySound = nullptr;
  const SoundEffect* epicRaritySound = nullptr;
  const SoundEffect* legendaryRaritySound = nullptr;
};

class MenuStageKeepCompostFruitFromTree : public MenuStagePickedFruit {
 public:
  void OpenMenuStage() override;
  // The back key never leaves a waiting fruit: it offers to compost it.
  bool OverrideGoBack() override;

  void RollFruit();
  void CompostFruit();
  void CompostConfirmCallback();

  void Describe(Fields& fields) override;

 private:
  void ShowValues();

  Ref<Text> fruitValue;
  Ref<Text> compostValue;
  const SoundEffect* compostSoundEffect = nullptr;
  Ref<TwoStepSystem> twoStep;
  Vector2 mulchConfirmPos{0};
  bool overrideGoBack = true;
};

}  // namespace tg
