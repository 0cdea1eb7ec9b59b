// A 3D tree of the carousel. It leans after the finger that pulls a fruit, and springs back.
#pragma once

#include "engine/scene/component.h"
#include "game/orchard/carousel/layout_item_moveable.h"
#include "game/orchard/fruit_tree.h"

namespace tg {

class ParticleSystem;
class SoundEffect;
class TreeLayoutItem3DFruit;

// On each tree model: the places of its fruit bubbles, in order.
class TreeLayoutItem3DTree : public Component {
 public:
  std::vector<Ref<SceneObject>> GetFruitUISpawnPositions() const;

  void Describe(Fields& fields) override { FIELD(fruitUISpawnPositions); }

 private:
  std::vector<Ref<SceneObject>> fruitUISpawnPositions;
};

class TreeLayoutItem3D : public Component, public ILayoutItemMoveable {
 public:
  static constexpr float NORMAILIZED_TREE_SNAP_DISTANCE = 0.12f;  // Of the screen.

  void SetTree(FruitTreePtr tree);
  void SetOutline();
  SceneObject* GetTreeTransform() const { return treeRoot; }
  void MoveLeft(int slots) override { Slide(-slots); }
  void MoveRight(int slots) override { Slide(slots); }

  void AddToFruitUIs(TreeLayoutItem3DFruit* toBeAdded);
  void UpdateFruitUIs();
  void OnInstaGrow(const FruitTreePtr& targetTree);

  // Positions are screen pixels.
  void BeginTreeInteraction(Vector2 initialTouchScreenPosition);
  // Picks the fruit if it has broken off.
  void EndTreeInteraction();
  bool CheckTouchDistanceForTreeSnap(Vector2 currentTouch) const;
  void TreePullUpdate();
  void TreeSnapBackUpdate();
  void PlayTreeBreakFromFruitEffect();
  void PickFruit();

  void Describe(Fields& fields) override;
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

 private:
  void Slide(int slots);
  void UpdateSlide();
  void ApplyLean();

  Ref<SceneObject> treeRoot;
  TemplateOf<ParticleSystem> treeBreakFromFruitEffectTemplate;
  TemplateOf<TreeLayoutItem3DTree> treeExampleTemplate;
  TemplateOf<TreeLayoutItem3DTree> outlineTreeTemplate;
  TemplateOf<TreeLayoutItem3DFruit> fruitUITemplate;
  const SoundEffect* fruitBreakFromTreeSound = nullptr;
  float slotMovementAmount = 30;  // Metres.
  float slotMovementSpeed = 10;
  float snapBackScaleLerpSpeed = 10;
  float snapBackSpringyness = 2;  // The spring advances once a frame.
  float snapBackDamping = 0.1f;

  FruitTreePtr m_Tree;
  Ref<TreeLayoutItem3DTree> treeUI;
  std::vector<Ref<TreeLayoutItem3DFruit>> fruitUIs;
  Ref<ParticleSystem> treeBreakFromFruitEffect;
  bool moveLayout = false;
  Vector3 moveTarget{0};
  bool isTreeBeingPulled = false;
  Vector2 initialTouchScreenPos{0};
  Quaternion initialTreeModelRot;
  Vector3 initialTreeModelScale{1};
  float currentZRotation = 0;    // Degrees.
  float rotationalVelocity = 0;  // Degrees per second.
};

}  // namespace tg
