/*
 * Leaves an opening around one control by laying four stretched images about it, and places an
 * arrow and an outline to match. The specific Hilight methods look up a control that exists at
 * that moment and end in HilightObject, which creates the shadows, stores the target and calls
 * Follow. Follow runs again on late frames and uses the shadows unchecked, so the target may be
 * set only once they exist. Positions are in screen pixels, whereas sizes and scales are divided
 * by the canvas scale factor.
 */
#include "game/tutorial/ui_object_hilighter.h"

#include "engine/base/device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets.h"
#include "game/orchard/carousel/layout_items.h"
#include "game/orchard/orchard_menu.h"
#include "game/orchard/upgrades/tree_upgrade_menu.h"
#include "game/progression/market/fruit_market_menu.h"
#include "game/ui/hud/run_displays.h"

namespace tg {
namespace {

// A shadow measures 1 by 1 with its pivot at the bottom left, so its scale serves as its size.
// From (100, 0) to (300, 50) at a scale factor of 2, the scale is (100, 25). The clamp turns a
// negative extent, as when the control hangs over the screen's edge, into an empty shadow.
void Cover(SceneObject& shadow, Vector2 from, Vector2 to) {
  shadow.SetLocalScale(Vector3(glm::max(to - from, 0.f), 1) / Canvas::ScaleFactor());
  shadow.SetPosition(Vector3(from, 1));
}

}  // namespace

REGISTER_COMPONENT(UI_ObjectHilighter);

void UI_ObjectHilighter::HilightObject(Ref<SceneObject> targetObject) {
  if (!targetObject) return;
  for (int i = 0; i < std::ssize(shadows); ++i) shadows[i] = CreateShadow(i);
  if (!Canvas::Above(Object()) || !Canvas::Above(targetObject)) {
    return LogError("UI_ObjectHilighter could not find one of its canvases.");
  }
  // Set after the canvas check, so that on failure Follow keeps returning early.
  target = RectTransform::Of(targetObject);
  Follow();
}

SceneObject* UI_ObjectHilighter::CreateShadow(int index) const {
  SceneObject* shadow = SceneObject::Create(fmt::format("Hilight Shadow {}", index), Object());
  shadow->SetSiblingIndex(index);  // Under the arrow.
  RectTransform* rect = RectTransform::Of(shadow);
  rect->SetAnchor({Vector2(0), Vector2(0)});
  rect->SetPivot(Vector2(0));
  // Cover relies on this unit size and on the pivot at zero.
  rect->SetSize(Vector2(1));
  shadow->AddComponent<Image>()->SetColor(shadowColor);
  return shadow;
}

// The opening lies on whole pixels: shadows that overlapped would show a darker seam.
void UI_ObjectHilighter::Follow() {
  if (!target) return;
  const Rect onScreen = target->ScreenRect();
  // Both edges round up, and neighbours share the result: with a padding of 4, a control from
  // 100.4 to 200.4 gives an opening from 97 to 205.
  const Vector2 low = glm::ceil(onScreen.min - padding);
  const Vector2 high = glm::ceil(onScreen.max + padding);
  const Vector2 screen(Screen::Width(), Screen::Height());
  // Below and above span just the opening's width, while left and right take the full height, so
  // no corner is covered twice. On a 1920 by 1080 screen with an opening from (97, 200) to (205,
  // 300), they measure 108 by 200, 108 by 780, 97 by 1080 and 1715 by 1080.
  Cover(*shadows[0], {low.x, 0}, {high.x, low.y});
  Cover(*shadows[1], {low.x, high.y}, {high.x, screen.y});
  Cover(*shadows[2], {0, 0}, {low.x, screen.y});
  Cover(*shadows[3], {high.x, 0}, screen);
  // Halfway along the lower edge of the opening.
  if (pointerArrow) pointerArrow->SetPosition({(low.x + high.x) / 2, low.y, 0});
  if (outline) {
    outline->SetSize((high - low) / Canvas::ScaleFactor());
    outline->Object()->SetPosition(Vector3(low, 0));
  }
}

// Getters may return null when their menu or display is not there; then nothing is hilighted.
void UI_ObjectHilighter::Hilight(const Component* part) {
  if (part) HilightObject(part->Object());
}

void UI_ObjectHilighter::HilightHealthUpgradeFeature() {
  HilightObject(MenuStageUpgradeTree::GetHealthUpgradeFeature());
}

void UI_ObjectHilighter::HilightHealthDisplay() { Hilight(HealthDisplay::GetCurrentDisplay()); }

void UI_ObjectHilighter::HilightUpgradeButton() {
  // Without a current card there is no button to ask for.
  if (auto* card = OrchardMenu::GetCurrentTreeLayoutItem()) Hilight(card->GetUpgradeButton());
}

void UI_ObjectHilighter::HilightInstaGrowButton() {
  if (auto* card = OrchardMenu::GetCurrentTreeLayoutItem()) Hilight(card->GetInstaGrowButton());
}

void UI_ObjectHilighter::HilightTreesFrame() { HilightObject(OrchardMenu::GetTreesFrame()); }

void UI_ObjectHilighter::HilightMarketStats() { Hilight(FruitMarketMenu::GetCurrentStatsFrame()); }

void UI_ObjectHilighter::HilightMarketSell() { Hilight(FruitMarketMenu::GetCurrentSellButton()); }

void UI_ObjectHilighter::HilightPremiumBoost() {
  Hilight(FruitMarketMenu::GetCurrentPremiumBoostButton());
}

void UI_ObjectHilighter::Describe(Fields& fields) {
  FIELD(shadowColor);
  FIELD(pointerArrow);
  FIELD(outline);
  FIELD(padding);
  fields.Add("OnStart", onStart);
  OPERATION(HilightObject);
  OPERATION(HilightHealthUpgradeFeature);
  OPERATION(HilightHealthDisplay);
  OPERATION(HilightUpgradeButton);
  OPERATION(HilightInstaGrowButton);
  OPERATION(HilightTreesFrame);
  OPERATION(HilightMarketStats);
  OPERATION(HilightMarketSell);
  OPERATION(HilightPremiumBoost);
}

}  // namespace tg
