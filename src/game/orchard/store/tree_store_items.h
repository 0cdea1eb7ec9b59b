// The tree store's block for one tier, and its button for one tree.
#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace tg {

class Button;
class FruitTree;
class FruitTreeDefinition;
class Image;
class LayoutGroup;
class LocalizedText;
class SoundEffect;
class Text;
class TreeStoreTierDefinition;

// The tier block fills one of these per tree in a fixed order: slot, tree, tier, then
// ConfigUIMaterials, which reads the tier's font colour and ends by showing the tree's price.
class TreeStoreTreeLayoutItem : public Component {
 public:
  void SetTree(const FruitTreeDefinition* fruitTree);
  void SetTier(const TreeStoreTierDefinition* tierDef, int tierNumber);
  void SetTreeSlotIndex(int index) { treeSlotIndex = index; }
  const FruitTreeDefinition* GetTree() const { return tree; }
  void ConfigUIMaterials(const Color& buttonColor);
  // Repaints the button for the money the player has now; without a tree it does nothing.
  void UpdateText();

  // Asks first. The two confirmations do nothing without the money.
  void PurchaseTree();
  void OnConfirmPurchase();
  void OnConfirmReplace();
  void CheckAchievement() const;

  void Describe(Fields& fields) override;
  void OnStart() override;

 private:
  bool CanPay() const;
  // Null if the slot does not take it.
  std::shared_ptr<FruitTree> PlantAndPay();
  void FinishPurchase();

  Ref<Image> image;
  Ref<LocalizedText> treeName;
  Ref<Text> treeNameDisplay;
  Ref<Text> price;
  Ref<LocalizedText> fruitValue;
  Ref<Button> button;
  const SoundEffect* purchaseSound = nullptr;

  const FruitTreeDefinition* tree = nullptr;
  const TreeStoreTierDefinition* tier = nullptr;
  // Counted from 0, as in the tier list.
  int treeTier = 0;
  // -1 means that no slot has been chosen, and PurchaseTree then refuses.
  int treeSlotIndex = -1;
  Color colouredButtonColor = kWhite;
  // The normal pair is what the texts wore at first; the coloured pair are tinted copies, worn
  // while the tree is affordable. All are empty until ConfigUIMaterials runs with a tier.
  Held<Material> normalTextMat, colouredTextMat, normalNumberMat, colouredNumberMat;
};

// A locked block shows at most an unlock button; an open one shows its trees.
class TreeStoreTierLayoutItem : public Component {
 public:
  void SetTier(const TreeStoreTierDefinition* treeStoreTier, int tierNumberFromList, bool isLocked,
               int slotIndex);
  void Init();
  void SetUnlockButtonActive(bool state);
  void CreateButtons();
  // Does nothing unless this is the next tier and the player has the scrap.
  void Unlock();
  bool IsGreaterThanASingleTierAhead() const;

  void Describe(Fields& fields) override;
  void OnFrame() override;

 private:
  void PaintInTierColors();
  void SetGaps(float bottom, float between);

  Ref<LocalizedText> tierNameParams;
  Ref<Image> header;
  Ref<SceneObject> lockIcon;
  Ref<SceneObject> contentGroup;
  Ref<LayoutGroup> layoutGroup;
  Ref<Button> unlockButton;
  Ref<Text> unlockTitle;
  Ref<Text> unlockPrice;
  TemplateOf<TreeStoreTreeLayoutItem> treeItemTemplate;
  float bottomPaddingTrees = 20;

  const TreeStoreTierDefinition* tier = nullptr;
  int tierNumber = 0;
  int treeSlotIndex = -1;
  bool locked = true;
  // This and `spacing` are the gaps that Init reads from layoutGroup. They are put back when the
  // unlock button shows; hiding it sets both gaps to 0.
  float bottomPadding = 0;
  float spacing = 20;
  Color buttonColor = kWhite;
};

}  // namespace tg
