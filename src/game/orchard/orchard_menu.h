// The orchard screen: a carousel with a card and a 3D tree for each slot, and the pages that show
// a picked fruit.
#pragma once

#include "engine/scene/singleton.h"
#include "game/orchard/fruit_tree.h"
#include "game/ui/menus/menu.h"

namespace tg {

class BuySlotLayoutItem;
class BuyTreeLayoutItem;
class Camera;
class OrchardSlotDot;
class TreeLayoutItem;
class TreeLayoutItem3D;
class UI_SwipeHandler;

// A carousel index counts the special tree first, when there is one.
class OrchardMenu : public Menu, public Singleton<OrchardMenu> {
 public:
  using FruitPickAction = Event<>;
  using Slots = std::vector<FruitTreePtr>;

  static constexpr std::string_view STARTING_TREE_DEFINITION_NAME = "Basic Apple Tree";
  static constexpr std::string_view SPECIAL_TREE_DEFINITION_NAME = "";
  static constexpr int INSTA_GROW_PRICE = 5;  // Premium.
  static inline FruitPickAction OnFruitPicked;

  // Leaves the main menu closed.
  static void CloseSceneOrchardMenu();
  // Null without a screen, or when the card in view is of another kind.
  static TreeLayoutItem* GetCurrentTreeLayoutItem();
  static SceneObject* GetTreesFrame();
  static void SetSwipingEnabled(bool state);
  static bool IsSwipingEnabled();
  // What a fruit of this tree is worth before its rarity.
  static double GetTreeValue(const FruitTreePtr& tree);
  static int ToTreeSlotIndex(int carouselIndex);

  static void GivePlayerTestDefaultsIfTheyDontHaveThem();
  static void GiveSpecialTreeIfAvailable();

  void RequestCreateLayoutItems() { CreateLayoutItems(CheckWhichLayoutItemsNeedUpdating()); }
  std::vector<int> CheckWhichLayoutItemsNeedUpdating() const;
  void CreateLayoutItems(const std::vector<int>& indexesToUpdate);
  void CreateLayoutItem(int i, const Slots& slots);
  void DestroyLayoutItems();

  void LeftArrowButton();
  void RightArrowButton();
  bool CanMoveLeft() const { return !layoutItems.empty() && layoutItemsIndex > 0; }
  bool CanMoveRight() const { return layoutItemsIndex < std::ssize(layoutItems) - 1; }
  void MoveLayouts(int direction, int slots);
  void UpdateDots();
  void SortOrchardDots();

  // The fruit stays on its tree until it is rolled or composted.
  std::optional<Fruit> PickFruit();
  void ContinueToFruitPickedMenus(const Fruit& fruit);

  void SetChosenFruitTree(FruitTreePtr tree) { chosenFruitTree = std::move(tree); }
  const FruitTreePtr& GetChosenFruitTree() const { return chosenFruitTree; }
  const std::optional<Fruit>& GetChosenFruit() const { return chosenFruit; }
  int GetCurrentLayoutItemIndex() const { return layoutItemsIndex; }
  void SetOpenMainMenuOnClose(bool open) { openMainMenuOnClose = open; }

  void OpenMenu() override;
  void CloseMenu() override;
  void Describe(Fields& fields) override;
  void OnCreated() override;
  void OnEnabled() override;

 private:
  enum Page { kTrees, kDiscovery, kKeepOrCompost };

  template <class Card>
  Card* CardAt(int i) const;
  template <class Card>
  Card* InsertCard(TemplateOf<Card> source, int i);
  TreeLayoutItem3D* CreateItem3D(int i);
  void RemoveLayoutItem(int i);
  void Step(int direction);

  Ref<SceneObject> layoutItemGroup;
  Ref<SceneObject> treesFrame;
  Ref<SceneObject> orchardSlotDotsLayoutGroup;
  TemplateOf<TreeLayoutItem> treeLayoutItemTemplate;
  TemplateOf<BuyTreeLayoutItem> buyTreeLayoutItemTemplate;
  TemplateOf<BuySlotLayoutItem> buySlotLayoutItemTemplate;
  TemplateOf<TreeLayoutItem3D> treeLayoutItem3DTemplate;
  TemplateOf<OrchardSlotDot> orchardSlotDotTemplate;
  float treeLayoutItem3DOffset = 30;  // Metres between neighbouring trees.
  bool openMainMenuOnClose = true;

  std::vector<Ref<SceneObject>> layoutItems;
  std::vector<Ref<OrchardSlotDot>> orchardSlotDots;
  int layoutItemsIndex = 0;
  Ref<SceneObject> sceneMenuRoot;
  Ref<UI_SwipeHandler> swipeHandler;
  FruitTreePtr chosenFruitTree;
  std::optional<Fruit> chosenFruit;
};

class MenuStageOrchardTrees : public MenuStage {
 public:
  void OpenMenuStage() override;

  void Describe(Fields& fields) override;
  void OnFrame() override;

 private:
  Ref<OrchardMenu> orchardMenu;
  Ref<SceneObject> leftArrow;
  Ref<SceneObject> rightArrow;
};

class OrchardCamera : public Component, public Singleton<OrchardCamera> {
 public:
  // Null, with an error, if there is none.
  static Camera* GetCamera();

  void OnCreated() override;

 private:
  Ref<Camera> cam;
};

}  // namespace tg
