// The collection book: a page of all fruit types, and a page of one type's kinds, challenges and
// statistics.
#pragma once

#include "game/profile/fruit/fruit_types.h"
#include "game/ui/menus/menu.h"

namespace tg {

class FruitGroup;
class Image;
class LocalizedText;
class ScrollView;
class UI_SingleChallengeDisplayer;
class ZirazavodData;
class Zirazavod_FruitDisplay;
class Zirazavod_FruitGroupButton;
class Zirazavod_StatDisplay;

// Closing the book leads back to the main menu.
class ZirazavodMenu : public Menu {
 public:
  void CloseMenu() override;
};

// One type's page. DisplayMenu is its way in, since opening the stage alone would leave it without
// content.
class FruitGroupDisplayMenu : public MenuStage {
 public:
  void DisplayMenu(const FruitGroup* group);
  void CloseMenuStage() override;
  Zirazavod_StatDisplay* CreateStatDisplay();
  void DeleteOldObjects();
  void ForceFittersToUpdate();

  void Describe(Fields& fields) override;

 private:
  void ShowFruit(const FruitGroup* group);
  void ShowChallenges(FruitTypes type);
  void ShowStatistics(FruitTypes type);

  Ref<LocalizedText> titleDisplay;
  Ref<LocalizedText> fruitCount;
  Ref<Image> heroImageDisplay;
  Ref<SceneObject> fruitDisplaysParent;
  TemplateOf<Zirazavod_FruitDisplay> fruitDisplayTemplate;
  Ref<SceneObject> fruitStatDisplaysParent;
  TemplateOf<Zirazavod_StatDisplay> fruitStatDisplayTemplate;
  // Held as a plain Template because dividers have no component that needs filling in.
  const Template* dividerTemplate = nullptr;
  Ref<LocalizedText> challengeLevelTitleParams;
  // The position in this list is the index of the challenge shown, so the order matters.
  std::vector<Ref<UI_SingleChallengeDisplayer>> challengeDisplayers;
  Ref<ScrollView> scrollRect;

  // What was created for the type on show, namely tiles, rows and dividers; DeleteOldObjects
  // empties it.
  std::vector<Ref<SceneObject>> createdObjects;
};

class MenuStage_FruitGroupSelection : public MenuStage {
 public:
  void OpenMenuStage() override;
  void BringUpGroupDisplay(const FruitGroup* group);

  void Describe(Fields& fields) override;

 private:
  void BuildButtons();

  // If not set through Describe, stays null until the buttons are first built.
  const ZirazavodData* zirazavodData = nullptr;
  Ref<SceneObject> buttonsParent;
  TemplateOf<Zirazavod_FruitGroupButton> fruitGroupSelectButtonTemplate;
  Ref<FruitGroupDisplayMenu> groupDisplay;
  Ref<LocalizedText> totalCountTextParams;
  Ref<ScrollView> scrollRect;

  // Being empty is the sign that the buttons are still to be built.
  std::vector<Ref<Zirazavod_FruitGroupButton>> createdButtons;
  // Sum of the sizes of all groups, discovered or not; the right-hand number of the total.
  int totalNumberOfFruit = 0;
  bool resetScroll = true;  // Off while a type's page shows, so that going back keeps the place.
};

}  // namespace tg
