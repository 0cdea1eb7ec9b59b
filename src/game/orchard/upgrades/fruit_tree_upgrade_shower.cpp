/*
 * Shows an upgrade's gains for a short time: ShowReward fills in the texts and starts a routine
 * that creates the visuals, waits, and destroys them.
 */
#include "game/orchard/upgrades/fruit_tree_upgrade_shower.h"

#include "engine/effects/animator.h"
#include "engine/effects/particle_system.h"
#include "engine/text/text.h"
#include "game/core/string_utilities.h"

namespace tg {

REGISTER_COMPONENT(FruitTreeUpgradeShower);

void FruitTreeUpgradeShower::Describe(Fields& fields) {
  REQUIRED_FIELD(visualsTemplate);
  REQUIRED_FIELD(visualsGroup);
  REQUIRED_FIELD(fruitValueGainDisplay);
  REQUIRED_FIELD(growSpeedGainDisplay);
  REQUIRED_FIELD(particles);
  FIELD(waitTime);
}

void FruitTreeUpgradeShower::ShowReward(double valueIncrease, float growSpeedIncrease) {
  const float percent = growSpeedIncrease * 100;
  fruitValueGainDisplay->SetText("+" +
                                 StringUtilities::FormatMoneyOutputWithoutIcon(valueIncrease));
  // Gains below 1% are hidden: 0.004 gives 0.4 and no text, while 0.25 shows as "+25%".
  growSpeedGainDisplay->Object()->SetActive(percent >= 1);
  growSpeedGainDisplay->SetText(fmt::format("+{}%", std::nearbyint(percent)));
  StartRoutine(ShowVisuals());
}

Routine FruitTreeUpgradeShower::ShowVisuals() {
  const Ref<SceneObject> visuals = Instantiate(visualsTemplate, visualsGroup);
  visuals->SetActive(true);
  if (auto* animator = visuals->GetComponent<Animator>()) animator->Play("Show Reward");
  particles->Clear();
  particles->Play();
  // Ends early if the visuals are hidden or destroyed meanwhile, which is why the Ref is tested
  // again after each wait.
  for (float shown = 0; shown < waitTime && visuals && visuals->IsActive();
       shown += Time::RealDelta()) {
    co_await NextFrame();
  }
  if (visuals) visuals->Destroy();
}

void FruitTreeUpgradeShower::SkipAnimation() {
  LogInfo("SkipAnimation() is no longer supported and has been disabled.");
}

void FruitTreeUpgradeShower::OnDisabled() {
  StopAllRoutines();
  // A stopped routine never reaches its own Destroy, so what it made is cleared here. Every child
  // goes, so visualsGroup must hold nothing that should stay.
  for (SceneObject* visuals : visualsGroup->Children()) visuals->Destroy();
}

}  // namespace tg
