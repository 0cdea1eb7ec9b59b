/*
 * Shows a fruit type's challenges one at a time and pays out finished ones. ChallengeInfoScroller
 * picks the slot, gets the level definition and progress from ChallengeHandler, and passes them to
 * UI_SingleChallengeDisplayer. That fills in texts, bar and reward, and binds the collect button
 * to the slot on show. A claim marks the reward as collected, pays it, plays its effects and
 * redraws. LerpProgressTo moves just the bar and its text, so the button's state waits for the
 * next UpdateData.
 */
#include "game/progression/challenges/challenge_displayer.h"

#include "engine/text/localized_text.h"
#include "engine/text/sprite.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/sound_effect.h"
#include "game/core/haptics_handler.h"
#include "game/core/string_utilities.h"
#include "game/progression/challenges/challenge_dictionary.h"
#include "game/ui/effects/currency_particles.h"
#include "game/ui/widgets/easing.h"

namespace tg {

// Sets the parameters but not the title's term, which UpdateDisplay chooses separately.
void ShowChallengeLevel(LocalizedText& title, FruitTypes type) {
  const int level = ChallengeHandler::GetChallengeInfo(type).progress->GetCurrentLevel();
  title.SetParameter(
      "FRUIT", Localization::GetTranslation(StringUtilities::GetFruitTypeLocalizationTerm(type)));
  title.SetParameter("LVL", std::to_string(level));
}

void UI_SingleChallengeDisplayer::Describe(Fields& fields) {
  FIELD(challengeNameDisplay);
  FIELD(challengeDescriptionDisplay);
  FIELD(challengeProgressTextDisplay);
  REQUIRED_FIELD(progressSlider);
  FIELD(progressFillImage);
  FIELD(progressFillSprite_Scrap);
  FIELD(progressFillSprite_Premium);
  FIELD(completedFillSprite_Scrap);
  FIELD(completedFillSprite_Premium);
  FIELD(rewardDisplays);
  REQUIRED_FIELD(collectRewardButton);
  FIELD(scrapSprite_Normal);
  FIELD(scrapSprite_Pressed);
  FIELD(premiumSprite_Normal);
  FIELD(premiumSprite_Pressed);
  FIELD(scrapColor);
  FIELD(displayRewardCollectedObject);
  FIELD(displayRewardNotAvailableObject);
  FIELD(moneyEarnedSound);
  FIELD(scrapEarnedSound);
  FIELD(premiumEarnedSound);
}

// Uses the stored progress; the longer overload can show another value.
void UI_SingleChallengeDisplayer::UpdateData(ChallengeLevelInfo info, int challengeIndex) {
  UpdateData(info, challengeIndex, info.progress->GetProgress(challengeIndex));
}

void UI_SingleChallengeDisplayer::UpdateData(ChallengeLevelInfo info, int challengeIndex,
                                             float progress) {
  const Challenge* challenge = info.levelDefinition->GetChallenge(challengeIndex);
  const bool complete = progress >= 1;
  // The stored flag counts only when the shown progress is complete too, so a bar shown below 1
  // never carries a check mark.
  const bool collected = complete && info.progress->HasCollectedReward(challengeIndex);
  // Comes before the null test so that the reward texts are updated for an empty slot too.
  ShowReward(challenge, collected, info.progress->IsMaxedOut());
  if (!challenge) {
    if (challengeProgressTextDisplay) challengeProgressTextDisplay->SetText("X/X");
    return;
  }
  if (challengeNameDisplay) challengeNameDisplay->SetTerm(challenge->GetTitleLocalizationTerm());
  if (challengeDescriptionDisplay) challenge->SetLocalizedDescription(challengeDescriptionDisplay);
  // A running animation would overwrite the value set next.
  barAnimation.Stop();
  ShowProgress(challenge, progress);

  // Scrap has its own look; money and premium share the other, with white text.
  ApplyLook(challenge->GetRewardType() == ChallengeRewardTypes::Scrap
                ? Look{scrapSprite_Normal, scrapSprite_Pressed, progressFillSprite_Scrap,
                       completedFillSprite_Scrap, scrapColor}
                : Look{premiumSprite_Normal, premiumSprite_Pressed, progressFillSprite_Premium,
                       completedFillSprite_Premium, Color{1, 1, 1, 1}},
            complete);
  if (displayRewardNotAvailableObject) displayRewardNotAvailableObject->SetActive(!complete);
  if (displayRewardCollectedObject) displayRewardCollectedObject->SetActive(collected);
  collectRewardButton->Object()->SetActive(complete && !collected);
  // UpdateData can run many times on one displayer, so the old handler goes first; otherwise one
  // click would claim for earlier slots as well.
  collectRewardButton->OnClick.RemoveAll(this);
  // The handler keeps its own copies of info and index, so it claims the slot shown when it was
  // bound.
  collectRewardButton->OnClick.Add(this, [=, this] { ClaimReward(info, challengeIndex); });
}

void UI_SingleChallengeDisplayer::ShowReward(const Challenge* challenge, bool collected,
                                             bool maxedOut) {
  std::string text = challenge ? "+ " + challenge->GetRewardText() : "";
  // The check mark replaces the amount, orange once the progress is maxed out and green before.
  if (collected) {
    text = maxedOut ? R"(<sprite name="orangeCheck">)" : R"(<sprite name="greenCheck">)";
  }
  for (Text* display : rewardDisplays) display->SetText(text);
}

void UI_SingleChallengeDisplayer::ShowProgress(const Challenge* challenge, float progress) {
  progressSlider->SetValue(progress);
  if (challenge && challengeProgressTextDisplay) {
    challengeProgressTextDisplay->SetText(challenge->GetProgressText(progress));
  }
}

void UI_SingleChallengeDisplayer::ApplyLook(const Look& look, bool complete) {
  // Without these three sprites the existing look is kept, text colour included.
  if (!look.normal || !look.pressed || !look.completedFill) return;
  Button& button = *collectRewardButton;
  button.TargetImage()->SetSprite(look.normal);
  // The state is replaced as a whole, so the disabled sprite is carried over.
  button.SetSpriteState({look.pressed, button.GetSpriteState().disabledSprite});
  if (progressFillImage) progressFillImage->SetSprite(complete ? look.completedFill : look.fill);
  // The button may be hidden at this point, so inactive labels are included.
  for (Text* label : button.Object()->GetComponentsInChildren<Text>(Inactive::Include)) {
    label->SetColor(look.textColor);
  }
}

void UI_SingleChallengeDisplayer::ClaimReward(ChallengeLevelInfo info, int challengeIndex) {
  const Challenge* challenge = info.levelDefinition->GetChallenge(challengeIndex);
  // A second click, or a reward already claimed elsewhere, must not pay twice.
  if (!challenge || info.progress->HasCollectedReward(challengeIndex)) return;
  // Paying saves the profile, and the flag must be in that same save.
  info.progress->SetRewardCollected(challengeIndex, true);
  challenge->GivePlayerChallengeReward();
  // The effects start at the button's position, so they come before UpdateData hides it.
  PlayRewardEffects(*challenge);
  UpdateData(info, challengeIndex);
}

void UI_SingleChallengeDisplayer::PlayRewardEffects(const Challenge& challenge) {
  const Vector2 source = Canvas::ScreenPointOf(collectRewardButton->Object());
  CurrencyParticleSystem* effect = nullptr;
  // Money has a sound but no particles, so effect stays null for it.
  switch (challenge.GetRewardType()) {
    case ChallengeRewardTypes::Money:
      AudioManager::PlaySound(moneyEarnedSound);
      break;
    case ChallengeRewardTypes::Scrap:
      AudioManager::PlaySound(scrapEarnedSound);
      effect = CurrencyParticleSystemHandler::PlayScrapParticleWithTopBarWithPremium(source);
      break;
    case ChallengeRewardTypes::Premium:
      AudioManager::PlaySound(premiumEarnedSound);
      effect = CurrencyParticleSystemHandler::PlayPremiumParticleWithTopBarWithScrap(source);
      break;
  }
  if (effect) effect->GetCanvas()->SortAbove(Object());
}

void UI_SingleChallengeDisplayer::LerpProgressTo(float newProgress, const Challenge* challenge,
                                                 float time) {
  // Starts from what the bar shows now, so a call in mid-animation does not make it jump. From 0.2
  // to 0.6, a fraction of 0.5 shows 0.4.
  const float from = GetCurrentSliderPercentage();
  barAnimation.Stop();
  barAnimation = StartRoutine(OverRealTime(time, [=, this](float fraction) {
    ShowProgress(challenge, std::lerp(from, newProgress, fraction));
  }));
}

void ChallengeInfoScroller::Describe(Fields& fields) {
  REQUIRED_FIELD(challengeDisplayer);
  REQUIRED_FIELD(challengeLevelTitle);
  REQUIRED_FIELD(challengeCountParams);
  FIELD(headerTargetsForMaxedFill);
  FIELD(headerMaterialMaxed);
  FIELD(headerMaterialNormal);
  FIELD(tuftsForMaxFill);
  FIELD(tuftsMaterialMaxed);
  FIELD(tuftsMaterialNormal);
  OPERATION(IterateViewedChallenge);
}

void ChallengeInfoScroller::InitWithFruitType(FruitTypes type) {
  m_FruitType = type;
  const ChallengeLevelProgress& progress = *ChallengeHandler::GetChallengeInfo(type).progress;
  // Counts down so that the lowest unfinished slot wins: with slots 1 and 2 open, 2 is set first
  // and then 1. If all are finished, the index stays as it was.
  for (int slot = CHALLENGES_PER_LEVEL - 1; slot >= 0; --slot) {
    if (progress.GetProgress(slot) < 1) currentChallengeIndex = slot;
  }
  UpdateDisplay();
}

void ChallengeInfoScroller::IterateViewedChallenge(int direction) {
  HapticsHandler::Vibrate(HapticsHandler::VibrateType::LightImpact);
  currentChallengeIndex += direction;
  // Steps wrap around: from slot 2 a step of 1 leads to 0, and from 0 a step of -1 leads to 2.
  if (currentChallengeIndex >= CHALLENGES_PER_LEVEL) currentChallengeIndex = 0;
  if (currentChallengeIndex < 0) currentChallengeIndex = CHALLENGES_PER_LEVEL - 1;
  UpdateDisplay();
}

void ChallengeInfoScroller::UpdateDisplay() {
  const ChallengeLevelInfo info = ChallengeHandler::GetChallengeInfo(m_FruitType);
  ShowChallengeLevel(*challengeLevelTitle, m_FruitType);
  challengeCountParams->SetParameter(
      "COUNT", fmt::format("{}/{}", info.progress->CountCompleted(), CHALLENGES_PER_LEVEL));
  challengeDisplayer->UpdateData(info, currentChallengeIndex);

  const bool maxed = info.progress->IsMaxedOut();
  challengeLevelTitle->SetTerm(maxed ? "ChallengeDescriptions/Complete"
                                     : "Universal/Universal_FrtChalLvlTitle");
  for (Image* header : headerTargetsForMaxedFill) {
    header->SetMaterial(maxed ? headerMaterialMaxed : headerMaterialNormal);
  }
  for (Image* tuft : tuftsForMaxFill) {
    tuft->SetMaterial(maxed ? tuftsMaterialMaxed : tuftsMaterialNormal);
  }
}

REGISTER_COMPONENT(UI_SingleChallengeDisplayer);
REGISTER_COMPONENT(ChallengeInfoScroller);

}  // namespace tg
