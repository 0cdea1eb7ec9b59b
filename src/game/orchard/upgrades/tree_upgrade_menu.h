// The menu that sells a tree's upgrades: a row each for fruit health, grow speed and capacity.
#pragma once

#include "engine/scene/singleton.h"
#include "game/orchard/upgrades/upgrade_tracks.h"
#include "game/ui/menus/menu.h"

namespace tg {

class Image;
class LocalizedText;
class Sprite;

// Setup must come before OpenMenu, which refuses to open without a tree.
class TreeUpgradeMenu : public Menu {
 public:
  using TreeUpgradeMenuOpenAction = Event<>;
  // Static, so listeners can subscribe without a menu at hand; raised after the menu has opened.
  static inline TreeUpgradeMenuOpenAction OnTreeUpgradeMenuOpened;

  void Setup(FruitTreePtr fruitTree) { m_FruitTree = std::move(fruitTree); }
  const FruitTreePtr& GetFruitTree() const { return m_FruitTree; }

  void OpenMenu() override;
  void CloseMenu() override;

 private:
  // Kept after closing, until the next Setup replaces it.
  FruitTreePtr m_FruitTree;
};

// One row of the page. It knows nothing of trees or tracks: UpdateUI is given the texts, cost and
// level, and presses go to the subscribed function.
class TreeUpgradeFeature : public Component {
 public:
  void UpdateUI(std::string_view titleLocTerm, std::string_view descriptionLocTerm,
                std::string_view effect, double cost, int currentLevel);
  // Each call adds a handler and removes none.
  void SubscribeToUpgradeButton(std::function<void()> func);
  // Until the next UpdateUI: the price that it shows has been paid.
  void HoldButton();

  void Describe(Fields& fields) override;

 private:
  Ref<Button> upgradeButton;
  Ref<LocalizedText> upgradeTitle;
  Ref<LocalizedText> upgradeDescription;
  Ref<Text> upgradeEffect;
  Ref<Text> upgradeButtonTitle;
  Ref<Text> upgradeButtonCost;
  Ref<SceneObject> checkmark;
  // One dot for each level up to the limit.
  std::array<Ref<Image>, FruitTreeDefinition::UPGRADELIMIT> dots;
  const Sprite* blankDot = nullptr;
  const Sprite* filledDot = nullptr;
  const Sprite* maxDot = nullptr;
};

// A singleton, so that GetHealthUpgradeFeature can find the page without a reference to it.
class MenuStageUpgradeTree : public MenuStage, public Singleton<MenuStageUpgradeTree> {
 public:
  // Null without a page.
  static SceneObject* GetHealthUpgradeFeature();

  void OpenMenuStage() override;
  void UpdateTreeUpgradeFeatures();
  // The row updates need OpenMenuStage to have run, since UpdateRow reads the tree through `menu`.
  void UpdateTreeUpgradeFeature_FruitHealth() { UpdateRow(kFruitHealthTrack); }
  void UpdateTreeUpgradeFeature_GrowTime() { UpdateRow(kGrowTimeTrack); }
  void UpdateTreeUpgradeFeature_Capacity() { UpdateRow(kCapacityTrack); }

  // Each does nothing at the limit or without the money.
  void UpgradeFruitHealth() { Buy(kFruitHealthTrack); }
  void UpgradeFruitGrowTime() { Buy(kGrowTimeTrack); }
  void UpgradeFruitCapacity() { Buy(kCapacityTrack); }

  void Describe(Fields& fields) override;
  void OnCreated() override;

 private:
  void UpdateRow(size_t row);
  void Buy(size_t row);

  // Looked up at each opening; null before the first.
  Ref<TreeUpgradeMenu> menu;
  // Indexed by track, in the order of kUpgradeTracks.
  std::array<Ref<TreeUpgradeFeature>, kUpgradeTracks.size()> upgradeFeatures;
  Ref<SceneObject> particleTarget;
  Ref<Image> treePicture;
  Ref<LocalizedText> treeName;
};

}  // namespace tg
