/*
 * Runs one 3D tree of the carousel: its model, its fruit bubbles, its slide between slots and its
 * bending under a finger. SetTree builds the model and places the bubbles, which add themselves
 * through AddToFruitUIs when they start. A bubble's drag calls BeginTreeInteraction; each frame
 * then either bends the tree after the finger or springs it back. Once the finger has gone far
 * enough the fruit breaks off, and EndTreeInteraction picks it through the OrchardMenu. A shorter
 * pull picks nothing.
 */
#include "game/orchard/picking/tree_layout_item_3d.h"

#include "engine/base/device.h"
#include "engine/effects/particle_system.h"
#include "engine/render/camera.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/sound_effect.h"
#include "game/core/haptics_handler.h"
#include "game/core/input_handler.h"
#include "game/orchard/fruit_tree_definition.h"
#include "game/orchard/orchard_menu.h"
#include "game/orchard/picking/tree_layout_item_3d_fruit.h"
#include "game/ui/menus/ui_handler.h"
#include "game/ui/widgets/easing.h"

namespace tg {

constexpr float kGreatestLean = 20;  // Degrees.
constexpr float kLeastStretch = 0.7f;
constexpr float kGreatestStretch = 1.3f;

REGISTER_COMPONENT(TreeLayoutItem3DTree);
REGISTER_COMPONENT(TreeLayoutItem3D);

// An empty list is logged and still returned; the tree then stands without bubbles.
std::vector<Ref<SceneObject>> TreeLayoutItem3DTree::GetFruitUISpawnPositions() const {
  if (fruitUISpawnPositions.empty()) {
    LogError("This TreeLayoutItem3DTree does not have any Fruit UI Spawn Positions setup!");
  }
  return fruitUISpawnPositions;
}

void TreeLayoutItem3D::Describe(Fields& fields) {
  REQUIRED_FIELD(treeRoot);
  REQUIRED_FIELD(treeBreakFromFruitEffectTemplate);
  REQUIRED_FIELD(treeExampleTemplate);
  REQUIRED_FIELD(outlineTreeTemplate);
  REQUIRED_FIELD(fruitUITemplate);
  FIELD(fruitBreakFromTreeSound);
  FIELD(slotMovementAmount);
  FIELD(slotMovementSpeed);
  FIELD(snapBackScaleLerpSpeed);
  FIELD(snapBackSpringyness);
  FIELD(snapBackDamping);
}

// The rest pose is stored before any pull. Lean and stretch are both worked out from it, so errors
// do not pile up from one pull to the next.
void TreeLayoutItem3D::OnCreated() {
  initialTreeModelRot = treeRoot->LocalRotation();
  initialTreeModelScale = treeRoot->LocalScale();
}

void TreeLayoutItem3D::OnEnabled() {
  FruitTree::OnAnyTreeInstaGrow.Add(this, &TreeLayoutItem3D::OnInstaGrow);
}

// The event is static and outlives this item, so a handler left behind would be called on a dead
// object.
void TreeLayoutItem3D::OnDisabled() { FruitTree::OnAnyTreeInstaGrow.RemoveAll(this); }

void TreeLayoutItem3D::SetTree(FruitTreePtr tree) {
  // Set before the bubbles are made, because each one asks for an update as it starts and
  // UpdateFruitUIs needs the tree.
  m_Tree = std::move(tree);
  const FruitTreeDefinition& kind = *m_Tree->GetDefinition();
  TemplateOf<TreeLayoutItem3DTree> model = kind.GetTreeTemplate();
  if (!model) {
    LogWarning("{} has no tree model; showing the example one.", kind.Name());
    model = treeExampleTemplate;
  }
  treeUI = Instantiate(model, treeRoot);
  for (SceneObject* place : treeUI->GetFruitUISpawnPositions()) {
    Instantiate(fruitUITemplate, place->Position(), {}, place->Parent())
        ->SetColors(kind.GetTreeFruitFillColor(), kind.GetTreeFruitBackgroundColor());
  }
}

void TreeLayoutItem3D::SetOutline() { treeUI = Instantiate(outlineTreeTemplate, treeRoot); }

void TreeLayoutItem3D::OnFrame() {
  if (moveLayout) UpdateSlide();
  isTreeBeingPulled ? TreePullUpdate() : TreeSnapBackUpdate();
  if (!fruitUIs.empty() && UIHandler::IsMenuOpen_OrchardMenu()) UpdateFruitUIs();
}

// Steps add up on the target, not on the position reached so far. With 30 metres a slot, two quick
// steps left from x = 0 aim at -30 and then -60, even if the first slide is still under way.
void TreeLayoutItem3D::Slide(int slots) {
  if (!std::exchange(moveLayout, true)) moveTarget = Object()->LocalPosition();
  moveTarget.x += slotMovementAmount * static_cast<float>(slots);
}

// Easing alone would creep toward the target, so within a centimetre the item is put exactly on it
// and the slide ends.
void TreeLayoutItem3D::UpdateSlide() {
  constexpr float kArrived = 0.01f;
  const Vector3 position = EaseToward(Object()->LocalPosition(), moveTarget, slotMovementSpeed);
  moveLayout = std::abs(position.x - moveTarget.x) >= kArrived;
  Object()->SetLocalPosition(moveLayout ? position : moveTarget);
}

void TreeLayoutItem3D::AddToFruitUIs(TreeLayoutItem3DFruit* toBeAdded) {
  if (std::ranges::count(fruitUIs, toBeAdded, &Ref<TreeLayoutItem3DFruit>::Get) > 0) {
    return LogWarning("Already have this TreeLayoutItem3DFruit.");
  }
  fruitUIs.emplace_back(toBeAdded);
}

// Bubbles are filled in the order they were added. With 2 fruits grown and 4 bubbles, 0 and 1 are
// ripe, 2 shows the growing fruit and 3 is hidden. On a full tree no bubble is growing.
void TreeLayoutItem3D::UpdateFruitUIs() {
  if (!m_Tree) return LogWarning("Do not have a tree right now.");
  const int grown = m_Tree->GetNumberOfFruitOnTree();
  for (int i = 0; i < std::ssize(fruitUIs); ++i) {
    const bool isGrowing = i == grown && !m_Tree->IsTreeFull();
    fruitUIs[i]->Object()->SetActive(i < grown || isGrowing);
    if (i < grown) fruitUIs[i]->UpdateUI(true);
    if (isGrowing) fruitUIs[i]->UpdateUI(*m_Tree);
  }
}

// The event fires for any tree, so others are ignored. The new fruit is taken to be the last one
// grown: with 3 on the tree, bubble 2 plays the effect.
void TreeLayoutItem3D::OnInstaGrow(const FruitTreePtr& targetTree) {
  if (targetTree != m_Tree) return;
  const int newest = m_Tree->GetNumberOfFruitOnTree() - 1;
  if (newest >= 0 && newest < std::ssize(fruitUIs)) fruitUIs[newest]->PlayInstaGrowEffect();
}

void TreeLayoutItem3D::BeginTreeInteraction(Vector2 initialTouchScreenPosition) {
  initialTouchScreenPos = initialTouchScreenPosition;
  isTreeBeingPulled = true;
}

// The flag is cleared early only when the fruit breaks off, so finding it already false here means
// there is a fruit to pick. If it is still true, the pull was too short.
void TreeLayoutItem3D::EndTreeInteraction() {
  if (!std::exchange(isTreeBeingPulled, false)) PickFruit();
}

// Each axis is measured against its own screen side. On a screen of 1000 by 2000 pixels, 120
// pixels sideways or 240 up or down are enough.
bool TreeLayoutItem3D::CheckTouchDistanceForTreeSnap(Vector2 currentTouch) const {
  return glm::length((currentTouch - initialTouchScreenPos) / Screen::Size()) >=
         NORMAILIZED_TREE_SNAP_DISTANCE;
}

void TreeLayoutItem3D::TreePullUpdate() {
  const Vector2 touch = InputHandler::GetTouchPosition();
  if (CheckTouchDistanceForTreeSnap(touch)) {
    // From the next frame on the tree springs back, even though the finger is still down.
    isTreeBeingPulled = false;
    return PlayTreeBreakFromFruitEffect();
  }
  const Camera* cam = Camera::Main();
  if (!cam) return;
  const Vector2 foot = cam->WorldToScreenPoint(treeRoot->Position());
  const Vector2 now = touch - foot;
  const Vector2 start = initialTouchScreenPos - foot;

  // The angle, seen from the tree's foot, between where the pull began and where the finger is
  // now. AngleBetween gives no side, so the sign comes from x: a finger 45 degrees to the right
  // gives -20 after the cap.
  const float lean = std::min(AngleBetween(Vector3(now, 0), Vector3(start, 0)), kGreatestLean);
  currentZRotation = now.x > start.x ? -lean : lean;
  ApplyLean();

  // A pull that began 400 pixels above the foot and is now at 600 gives 1.5, held to 1.3. The
  // check for 0 avoids a division by zero when the pull began level with the foot.
  const float stretch = start.y == 0 ? 1 : std::abs(now.y / start.y);
  Vector3 scale = treeRoot->LocalScale();
  scale.y = std::clamp(stretch, kLeastStretch, kGreatestStretch) * initialTreeModelScale.y;
  treeRoot->SetLocalScale(scale);
}

void TreeLayoutItem3D::TreeSnapBackUpdate() {
  treeRoot->SetLocalScale(
      EaseToward(treeRoot->LocalScale(), initialTreeModelScale, snapBackScaleLerpSpeed));
  // A lean of 10 degrees at rest gives a velocity of -20 with the default settings, so a frame of
  // 1/60 second brings the lean to about 9.67. The damping takes a tenth of the old velocity each
  // frame, which lets the swing die out.
  rotationalVelocity -=
      snapBackSpringyness * currentZRotation + rotationalVelocity * snapBackDamping;
  currentZRotation += Time::RealDelta() * rotationalVelocity;
  ApplyLean();
}

void TreeLayoutItem3D::ApplyLean() {
  treeRoot->SetLocalRotation(initialTreeModelRot * Euler(0, 0, currentZRotation));
}

void TreeLayoutItem3D::PlayTreeBreakFromFruitEffect() {
  // Made and coloured at the first break, then reused for later ones.
  if (!treeBreakFromFruitEffect) {
    const FruitTreeDefinition& kind = *m_Tree->GetDefinition();
    treeBreakFromFruitEffect = Instantiate(treeBreakFromFruitEffectTemplate, Object());
    treeBreakFromFruitEffect->settings.color = {kind.GetTreeLeafColor(),
                                                kind.GetTreeSecondaryLeafColor()};
  }
  const auto dragged = std::ranges::find_if(fruitUIs, &TreeLayoutItem3DFruit::GetIsInDrag);
  // The burst needs the dragged bubble's position. Without one there is no effect or sound, but
  // the fruit still counts as broken off.
  if (dragged == fruitUIs.end()) return;
  treeBreakFromFruitEffect->Object()->SetPosition((*dragged)->Object()->Position());
  treeBreakFromFruitEffect->Play();
  AudioManager::PlaySound(fruitBreakFromTreeSound);
}

// If the menu gives no fruit, no page opens.
void TreeLayoutItem3D::PickFruit() {
  OrchardMenu* orchard = UIHandler::GetOrchardMenu();
  if (!orchard) return LogError("Could not find the OrchardMenu!");
  // A tree that is sliding out of view can still be caught hold of.
  if (orchard->GetChosenFruitTree() != m_Tree) return;
  HapticsHandler::Vibrate(HapticsHandler::VibrateType::LightImpact);
  if (const auto fruit = orchard->PickFruit()) orchard->ContinueToFruitPickedMenus(*fruit);
}

}  // namespace tg
