// The three cards of the orchard's carousel: a tree, an empty slot, and the next slot to buy.
#pragma once

#include "engine/ui/widgets.h"
#include "game/orchard/carousel/layout_item_moveable.h"
#include "game/orchard/fruit_tree.h"
#include "game/ui/widgets/easing.h"

namespace tg {

class LocalizedText;
class TreeLayoutItem3D;
class UISparkleSystem;

// Joins the sliding movement to the interface, so that OrchardMenu::MoveLayouts can move a card
// without knowing its kind.
class OrchardCard : public SlidingCard, public ILayoutItemMoveable {
 public:
  // SlidingCard's function does not by itself implement the interface's pure virtual one, hence
  // the forwarding.
  void MoveLeft(int slots) override { SlidingCard::MoveLeft(slots); }
  void MoveRight(int slots) override { SlidingCard::MoveRight(slots); }

  void OnLateFrame() override;
};

// The card of a slot that the player owns. Its 3D item moves with it and goes with it.
class SlotLayoutItem : public OrchardCard {
 public:
  // Takes a tree slot, not a carousel index; OrchardMenu::ToTreeSlotIndex converts between them.
  void SetTreeSlotIndex(int index) { treeSlotIndex = index; }
  void SetLayoutItem3D(TreeLayoutItem3D* item);
  void MoveLeft(int slots) override;
  void MoveRight(int slots) override;

  void OnRemoved() override;

 protected:
  // -1 until set, but also the value for the special tree's card, so it can't serve as a test for
  // "unset".
  int treeSlotIndex = -1;

 private:
  // Null until SetLayoutItem3D, so moving and removal check it first.
  Ref<TreeLayoutItem3D> layoutItem3D;
};

// Shows one planted tree with its insta-grow, swap and upgrade buttons. It has two looks, green
// while an upgrade track is unfinished and purple once all are maxed.
class TreeLayoutItem : public SlotLayoutItem {
 public:
  void SetFruitTree(FruitTreePtr tree);
  const FruitTreePtr& GetFruitTree() const { return m_FruitTree; }
  Button* GetUpgradeButton() const { return upgradeButton; }
  Button* GetInstaGrowButton() const { return instaGrowButton; }
  void DisableSwap();

  void UpgradeButtonPressed();
  void InstaGrowButtonPressed();
  void SwapButtonPressed();

  void Describe(Fields& fields) override;
  void OnCreated() override;
  void OnEnabled() override { UpdateSparkles(); }
  void OnFrame() override;

 private:
  bool CanInstaGrow() const;
  void ShowDetails();
  void ShowInstaGrow();
  void ShowUpgrade();
  void UpdateSparkles();

  Ref<LocalizedText> treeName;
  Ref<Text> treeDetails;
  Ref<Button> instaGrowButton;
  Ref<Text> instaGrowTitle;
  Ref<Text> instaGrowCost;
  Ref<Button> swapButton;
  Ref<Button> upgradeButton;
  Ref<LocalizedText> upgradeButtonTitle;
  Ref<SceneObject> upgradeButtonNotificationBadge;
  Ref<SceneObject> checkmark;
  Ref<SceneObject> costTextGO;
  const Sprite* purpleButtonNormal = nullptr;
  const Sprite* purpleButtonPressed = nullptr;

  // These three are not authored fields: OnCreated derives them from the upgrade button.
  const Sprite* greenButtonNormal = nullptr;
  SpriteState ssNormal;
  SpriteState ssMax;
  // The state that the upgrade button now shows, not necessarily the tree's.
  bool prevIsMax = false;
  Ref<UISparkleSystem> sparkleSystem;
  FruitTreePtr m_FruitTree;
};

// Stands for an owned slot without a tree; its 3D item is an outline.
class BuyTreeLayoutItem : public SlotLayoutItem {
 public:
  void GoToStore();

  void Describe(Fields& fields) override;
};

// Not a SlotLayoutItem, since the slot isn't owned yet and there is no 3D item to move.
class BuySlotLayoutItem : public OrchardCard {
 public:
  // `slotIndex` is the card's index in the carousel.
  void SetCost(int cost, int slotIndex);
  void BuySlot();

  void Describe(Fields& fields) override;
  void OnFrame() override;

 private:
  Ref<Button> button;
  Ref<Text> buttonTitle;
  Ref<Text> costText;
  // Holds only until SetCost gives the mountain's price for the slot.
  int m_Cost = 150;  // Premium.
  int m_SlotIndex = -1;
};

}  // namespace tg
