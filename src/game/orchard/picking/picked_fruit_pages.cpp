/*
 * Fills the two pages for a picked fruit and carries out the player's choice. Both pages read the
 * fruit and its tree from the OrchardMenu above them, so the menu must hold a chosen fruit before
 * either one opens. The shared base sets up the camera, name, rarity and model; the discovery page
 * adds a sound, and the other page adds the values and the two ways to part with the fruit.
 * Rolling takes the fruit off its tree at once, while composting waits for a confirmed prompt.
 */
#include "game/orchard/picking/picked_fruit_pages.h"

#include "engine/render/camera.h"
#include "engine/text/localized_text.h"
#include "engine/text/text.h"
#include "engine/ui/widgets.h"
#include "game/core/app_session_handler.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/sound_effect.h"
#include "game/core/string_utilities.h"
#include "game/orchard/orchard_menu.h"
#include "game/progression/challenges/challenge_displayer.h"
#include "game/run/roll_starter.h"
#include "game/services/achievement_handler.h"
#include "game/ui/effects/currency_particles.h"
#include "game/ui/main_menu/mountain.h"
#include "game/ui/menus/two_step_system.h"
#include "game/ui/widgets/fruit_preview.h"
#include "game/ui/widgets/rarity_colors.h"
#include "game/ui/widgets/top_bar.h"

namespace tg {

using Strings = StringUtilities;

constexpr Vector3 kFrameCameraPosition{1, 1, -19};

REGISTER_COMPONENT(MenuStageFruitDiscovery);
REGISTER_COMPONENT(MenuStageKeepCompostFruitFromTree);

void MenuStagePickedFruit::Describe(Fields& fields) {
  MenuStage::Describe(fields);
  REQUIRED_FIELD(fruitNameDisplay);
  REQUIRED_FIELD(fruitRarityDisplay);
  REQUIRED_FIELD(fruitPreview);
  REQUIRED_FIELD(frameCamera);
}

// Throws std::bad_optional_access if the menu holds no chosen fruit. It also needs orchardMenu,
// which the base OpenMenuStage sets, so derived pages must call that first.
const Fruit& MenuStagePickedFruit::PickedFruit() const {
  return orchardMenu->GetChosenFruit().value();
}

void MenuStagePickedFruit::OpenMenuStage() {
  MenuStage::OpenMenuStage();
  orchardMenu = Object()->GetComponentInParent<OrchardMenu>();
  const FruitDefinition& kind = *PickedFruit().GetDefinition();
  const FruitRarity rarity = kind.GetFruitRarity();

  // Detached from the page before it is placed, so the page's own position and scale have no part
  // in where the camera stands.
  frameCamera->Object()->SetParent(nullptr);
  frameCamera->Object()->SetPosition(kFrameCameraPosition);
  MainMenuCameraHandler::ActivateCamera(frameCamera);

  fruitNameDisplay->SetTerm(kind.GetNameLocalizationKey());
  // The enumerator's name is part of the localization key, as in FruitRarity/Legendary, so
  // renaming an enumerator also changes the key that is looked up.
  fruitRarityDisplay->SetTerm("FruitRarity/" + EnumName(rarity));
  fruitRarityDisplay->GetText()->SetColor(Strings::GetColorOfFruitRarity(rarity));
  fruitPreview->SpawnCharacterPreview(kind.GetFruitPreviewCharacterTemplate(), frameCamera);
  if (auto* colors = GetComponent<UI_FruitRarityBasedColorChanger>()) colors->SetColors(rarity);
}

void MenuStageFruitDiscovery::Describe(Fields& fields) {
  MenuStagePickedFruit::Describe(fields);
  REQUIRED_FIELD(continueButton);
  REQUIRED_FIELD(commonRaritySound);
  REQUIRED_FIELD(rareRaritySound);
  REQUIRED_FIELD(epicRaritySound);
  REQUIRED_FIELD(legendaryRaritySound);
}

void MenuStageFruitDiscovery::OpenMenuStage() {
  MenuStagePickedFruit::OpenMenuStage();
  const FruitRarity rarity = PickedFruit().GetDefinition()->GetFruitRarity();
  // Indexed by the value of the rarity, so the order here must match the order of the enum. A
  // rarity beyond these four makes at() throw.
  const std::array sounds{commonRaritySound, rareRaritySound, epicRaritySound,
                          legendaryRaritySound};
  AudioManager::PlaySound(sounds.at(static_cast<size_t>(rarity)));
  if (rarity == FruitRarity::Legendary) {
    AchievementHandler::UnlockAchievement(AchievementTypes::FirstLegendary);
  }
}

// Going back does the same as pressing the continue button, so there is one way on from this page.
bool MenuStageFruitDiscovery::OverrideGoBack() {
  continueButton->Click();
  return true;
}

void MenuStageKeepCompostFruitFromTree::Describe(Fields& fields) {
  MenuStagePickedFruit::Describe(fields);
  REQUIRED_FIELD(fruitValue);
  REQUIRED_FIELD(compostValue);
  REQUIRED_FIELD(compostSoundEffect);
  OPERATION(RollFruit);
  OPERATION(CompostFruit);
}

void MenuStageKeepCompostFruitFromTree::OpenMenuStage() {
  MenuStagePickedFruit::OpenMenuStage();
  // An earlier compost on this page left this false, which would let the back key leave the next
  // fruit without a prompt.
  overrideGoBack = true;
  ShowValues();
  if (auto* viewer = Object()->GetComponentInChildren<ChallengeInfoScroller>())
    viewer->InitWithFruitType(PickedFruit().GetDefinition()->GetFruitType());
}

// Splits the fruit's value into the tree's base value and what the fruit adds to it. With a base
// of 100 and a fruit worth 250, the text shows 100 and then +150 in the rarity's colour; with no
// gain, the base stands alone.
void MenuStageKeepCompostFruitFromTree::ShowValues() {
  const Fruit& fruit = PickedFruit();
  const double treeValue = OrchardMenu::GetTreeValue(orchardMenu->GetChosenFruitTree());
  const double gain = fruit.GetValue(true) - treeValue;
  std::string value = "<sprite name=\"money\"> " + Strings::FormatMoneyOutputWithoutIcon(treeValue);
  if (gain > 0) {
    value += Strings::FormatRarityColorText(fruit.GetDefinition()->GetFruitRarity(),
                                            " +" + Strings::FormatMoneyOutputWithoutIcon(gain));
  }
  fruitValue->SetText(value);
  compostValue->SetText("+" + Strings::FormatMoneyOutput(fruit.GetCompostValue()));
}

bool MenuStageKeepCompostFruitFromTree::OverrideGoBack() {
  if (overrideGoBack) CompostFruit();
  return overrideGoBack;
}

// The menu keeps its own copy of the fruit, so PickedFruit still works after the fruit has left
// the tree.
void MenuStageKeepCompostFruitFromTree::RollFruit() {
  if (!IsOpen()) return;
  orchardMenu->GetChosenFruitTree()->RemoveFruitFromTree();
  RollStarter::RollFruit(PickedFruit());
}

// Nothing is composted here: the prompt's confirm button leads to CompostConfirmCallback. While a
// prompt is up, further presses and back keys open no second one.
void MenuStageKeepCompostFruitFromTree::CompostFruit() {
  if (twoStep) return;
  const Fruit& fruit = PickedFruit();
  twoStep = TwoStepSystemHandler::OpenTwoStepPrompt_Purchase(
      "Verifications/MulchCheck", {Strings::OutputHighlightedString(fruit.GetFruitName())},
      "Verifications/MulchConfirmButton",
      "+ " + Strings::FormatMoneyOutput(fruit.GetCompostValue()),
      [page = Ref<MenuStageKeepCompostFruitFromTree>(this)] {
        // The callback holds a Ref instead of a bare pointer, so confirming after the page has
        // gone does nothing.
        if (page) page->CompostConfirmCallback();
      });
}

void MenuStageKeepCompostFruitFromTree::CompostConfirmCallback() {
  if (!IsOpen()) return;
  // Read now, because the prompt was still easing in when it opened.
  if (twoStep) mulchConfirmPos = twoStep->GetConfirmButtonPosition();
  CurrencyParticleSystemHandler::PlayMoneyParticle(mulchConfirmPos,
                                                   TopBar::GetMoneyWorldPosition());
  orchardMenu->GetChosenFruitTree()->CompostAFruitOnTree(PickedFruit());
  AudioManager::PlaySound(compostSoundEffect);
  AppSessionHandler::IncreaseCompostCount();
  // Must come before GoBack: OverrideGoBack would otherwise claim the step back and ask to compost
  // a fruit that has already been composted.
  overrideGoBack = false;
  orchardMenu->GoBack();
}

}  // namespace tg
