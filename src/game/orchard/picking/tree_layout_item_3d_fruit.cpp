/*
 * Draws one fruit bubble on a tree and turns a drag on it into a pull on that tree. The owning
 * TreeLayoutItem3D decides each frame whether the bubble is ripe or growing and calls the matching
 * UpdateUI. A drag moves the bubble under the finger and stops the carousel from swiping until it
 * ends; the tree then decides whether the fruit was picked. The insta-grow effect hides the bubble
 * for a short charge and shows it again.
 */
#include "game/orchard/picking/tree_layout_item_3d_fruit.h"

#include "engine/effects/animator.h"
#include "engine/effects/particle_system.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/sound_effect.h"
#include "game/core/haptics_handler.h"
#include "game/core/input_handler.h"
#include "game/core/string_utilities.h"
#include "game/orchard/orchard_menu.h"
#include "game/orchard/picking/tree_layout_item_3d.h"
#include "game/ui/widgets/easing.h"

namespace tg {

constexpr float kFillEaseRate = 10;

REGISTER_COMPONENT(TreeLayoutItem3DFruit);

void TreeLayoutItem3DFruit::Describe(Fields& fields) {
  REQUIRED_FIELD(fruitDisplayRoot);
  REQUIRED_FIELD(filledImages);
  REQUIRED_FIELD(fillImage);
  REQUIRED_FIELD(backgroundImage);
  REQUIRED_FIELD(filledImage);
  REQUIRED_FIELD(countDownText);
  REQUIRED_FIELD(instaGrowChargeParticlesTemplate);
  FIELD(pullSound);
  FIELD(instaGrowChargeTime);
}

void TreeLayoutItem3DFruit::OnCreated() { m_Animator = GetComponent<Animator>(); }

// Joins the tree's list first, so the update that follows already covers this bubble.
void TreeLayoutItem3DFruit::OnStart() {
  restLocalPos = Object()->LocalPosition();
  treeLayoutItem = Object()->GetComponentInParent<TreeLayoutItem3D>();
  treeLayoutItem->AddToFruitUIs(this);
  treeLayoutItem->UpdateFruitUIs();
}

// A zero colour counts as not set and leaves the template's own colour in place.
void TreeLayoutItem3DFruit::SetColors(const Color& fill, const Color& background) {
  if (!IsZero(fill)) {
    filledImage->SetColor(fill);
    fillImage->SetColor(fill);
  }
  if (!IsZero(background)) backgroundImage->SetColor(background);
}

void TreeLayoutItem3DFruit::UpdateUI(bool isGrown) {
  fillImage->SetFillAmount(isGrown ? 1 : 0);
  countDownText->SetText("");
  // A bubble under the finger is not shown as ripe, though its fruit is still on the tree.
  ShowRipe(isGrown && !inDrag);
}

void TreeLayoutItem3DFruit::UpdateUI(FruitTree& tree) {
  const uint64_t elapsed = tree.GetDifferenceBetweenLastSpawnDateTimeAndNow();
  // At least 1, as the fill is divided by it.
  const uint64_t growTime = std::max<uint64_t>(tree.GetFruitGrowTime(), 1);
  const auto seconds = static_cast<float>(elapsed);
  // The tree reports whole seconds, so the fill runs on real time between them and starts again
  // from each new reading. At 30 of 60 seconds it aims at 0.5 and may run on to 31/60, but no
  // further until the reading changes.
  if (std::exchange(previousRealProgress, seconds) != seconds) progresser = seconds;
  // A clock that was set back stands still at 0, and so must the fill.
  progresser = std::min(progresser + Time::RealDelta(), seconds + 1);
  fillImage->SetFillAmount(EaseToward(fillImage->FillAmount(),
                                      progresser / static_cast<float>(growTime), kFillEaseRate));
  // The numbers are unsigned: without the min, 75 seconds elapsed of 60 would wrap to a huge time
  // instead of giving 0.
  countDownText->SetText(
      StringUtilities::GetShortenedTimeString(growTime - std::min(elapsed, growTime)));
  ShowRipe(false);
}

void TreeLayoutItem3DFruit::ShowRipe(bool isRipe) {
  filledImages->SetActive(isRipe);
  if (m_Animator) m_Animator->SetBool("IsGrown", isRipe);
}

// The countdown text doubles as the state: the update for a growing fruit writes it and the other
// one clears it.
bool TreeLayoutItem3DFruit::IsGrowing() const { return !countDownText->GetText().empty(); }

void TreeLayoutItem3DFruit::OnBeginDrag(const PointerEvent&) {
  if (!TakesDrags()) return;
  OrchardMenu::SetSwipingEnabled(false);
  treeLayoutItem->BeginTreeInteraction(InputHandler::GetTouchPosition());
  HapticsHandler::Vibrate(HapticsHandler::VibrateType::Selection);
  if (pullSound) AudioManager::PlaySound(pullSound);
  // Stays false for a refused drag, so OnEndDrag ignores that one and leaves the tree and the
  // swiping alone.
  inDrag = true;
}

void TreeLayoutItem3DFruit::OnLateFrame() {
  if (!inDrag || !InputHandler::IsTouching() || !TakesDrags()) return;
  const auto point =
      RectTransform::Of(Object()->Parent())->ScreenToLocal(InputHandler::GetTouchPosition());
  // If the touch has no matching point on the parent's plane, the bubble stays where it was.
  if (point) Object()->SetLocalPosition(Vector3(*point, 0));
  filledImages->SetActive(false);
}

void TreeLayoutItem3DFruit::OnEndDrag(const PointerEvent&) {
  if (!inDrag) return;
  if (m_Animator) m_Animator->SetTrigger("PullNudge");
  OrchardMenu::SetSwipingEnabled(true);
  Object()->SetLocalPosition(Vector3(restLocalPos, 0));
  treeLayoutItem->EndTreeInteraction();
  inDrag = false;
}

void TreeLayoutItem3DFruit::PlayInstaGrowEffect() {
  if (!inInstaGrow) StartRoutine(Charge());
}

// The flag stays set for the whole charge, so a second insta-grow in that time does not start
// another routine.
Routine TreeLayoutItem3DFruit::Charge() {
  inInstaGrow = true;
  fruitDisplayRoot->SetActive(false);
  if (!currentInstaGrowChargeParticles) {
    currentInstaGrowChargeParticles = Instantiate(instaGrowChargeParticlesTemplate, Object());
  }
  currentInstaGrowChargeParticles->Play();
  co_await RealSeconds(instaGrowChargeTime);
  EndCharge();
}

// The exchange makes a repeated call harmless: the particles are stopped once for each charge.
void TreeLayoutItem3DFruit::EndCharge() {
  if (!std::exchange(inInstaGrow, false)) return;
  currentInstaGrowChargeParticles->Stop();
  fruitDisplayRoot->SetActive(true);
}

}  // namespace tg
