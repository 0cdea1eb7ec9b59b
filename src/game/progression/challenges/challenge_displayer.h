// One challenge as a row with its bar and its reward, and a viewer that pages through three.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/widgets.h"
#include "game/profile/fruit/fruit_types.h"
#include "game/progression/challenges/challenge_handler.h"

namespace tg {

class Challenge;
class LocalizedText;
class SoundEffect;
class Text;

// Sets the parameters FRUIT and LVL of a title.
void ShowChallengeLevel(LocalizedText& title, FruitTypes type);

class UI_SingleChallengeDisplayer : public Component {
 public:
  void UpdateData(ChallengeLevelInfo info, int challengeIndex);
  // Shows `progress` in place of the stored progress, which is at least as far.
  void UpdateData(ChallengeLevelInfo info, int challengeIndex, float progress);
  // Nothing for a reward that was collected before.
  void ClaimReward(ChallengeLevelInfo info, int challengeIndex);
  // Over `time` real seconds. With a challenge, its progress text counts along.
  void LerpProgressTo(float newProgress, const Challenge* challenge, float time);
  float GetCurrentSliderPercentage() const { return progressSlider->Value(); }

  void Describe(Fields& fields) override;

 private:
  struct Look {
    const Sprite* normal;
    const Sprite* pressed;
    const Sprite* fill;
    const Sprite* completedFill;
    Color textColor;
  };

  void ShowReward(const Challenge* challenge, bool collected, bool maxedOut);
  void ShowProgress(const Challenge* challenge, float progress);
  void ApplyLook(const Look& look, bool complete);
  void PlayRewardEffects(const Challenge& challenge);

  Ref<LocalizedText> challengeNameDisplay;
  Ref<LocalizedText> challengeDescriptionDisplay;
  Ref<Text> challengeProgressTextDisplay;
  Ref<Slider> progressSlider;
  Ref<Image> progressFillImage;
  const Sprite* progressFillSprite_Scrap = nullptr;
  const Sprite* progressFillSprite_Premium = nullptr;
  const Sprite* completedFillSprite_Scrap = nullptr;
  const Sprite* completedFillSprite_Premium = nullptr;
  std::vector<Ref<Text>> rewardDisplays;
  Ref<Button> collectRewardButton;
  const Sprite* scrapSprite_Normal = nullptr;
  const Sprite* scrapSprite_Pressed = nullptr;
  const Sprite* premiumSprite_Normal = nullptr;
  const Sprite* premiumSprite_Pressed = nullptr;
  Color scrapColor{0.3f, 0.3f, 0.3f, 1};
  Ref<SceneObject> displayRewardCollectedObject;
  Ref<SceneObject> displayRewardNotAvailableObject;
  const SoundEffect* moneyEarnedSound = nullptr;
  const SoundEffect* scrapEarnedSound = nullptr;
  const SoundEffect* premiumEarnedSound = nullptr;
  RoutineHandle barAnimation;
};

class ChallengeInfoScroller : public Component {
 public:
  // Shows the first challenge that is not complete.
  void InitWithFruitType(FruitTypes type);
  void IterateViewedChallenge(int direction);

  void Describe(Fields& fields) override;

 private:
  void UpdateDisplay();

  Ref<UI_SingleChallengeDisplayer> challengeDisplayer;
  Ref<LocalizedText> challengeLevelTitle;
  Ref<LocalizedText> challengeCountParams;
  std::vector<Ref<Image>> headerTargetsForMaxedFill;
  Held<Material> headerMaterialMaxed, headerMaterialNormal;
  std::vector<Ref<Image>> tuftsForMaxFill;
  Held<Material> tuftsMaterialMaxed, tuftsMaterialNormal;
  int currentChallengeIndex = 0;
  FruitTypes m_FruitType = FruitTypes::Apple;
};

}  // namespace tg
