// The banner that greets the player on the leaderboard and counts up to their new rank.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class Animator;
class Image;
class LocalizedText;
class SoundEffect;
class Text;

// Its own object stays active; `root` is what comes and goes.
class LeaderboardRankUp : public Component {
 public:
  // Real seconds.
  static constexpr float BONUS_LERP_TIME = 1;
  static constexpr float TIME_TILL_ANIMATE_OUT = 1.5f;
  static constexpr float TIME_TILL_ANIMATION_FINSHED = 2;

  void Show();
  void Hide();
  // True once, when the count has reached its end.
  static bool HasLoopedToRank() { return std::exchange(isLerpingRank, false); }
  static bool IsLoadingScreenShowing() { return rankUpScreenShowing; }

  void ChangeAppearenceOfRankUpGrpahic(double previousRankValue, double currentRankValue);
  void SetRankBGColor(Color FGColor, Color BGColor);
  void SetRankTextColor(Color newColor);

  void Describe(Fields& fields) override;
  void OnCreated() override;
  void OnDisabled() override;

 private:
  Routine ShowRoutine();
  Routine CountRank(double start, double end);
  Routine HideRoutine();

  static inline bool rankUpScreenShowing = false;
  static inline bool isLerpingRank = false;

  Ref<SceneObject> root;
  Ref<Animator> rootAC;
  Ref<Text> rankText;
  Ref<Text> rankMessageText;
  Ref<LocalizedText> rankMessage;
  Ref<Image> rankBG_Image;
  Color rankBG_ForegroundColour{1}, rankBG_BackgroundColour{1};
  Color rankBG_Top20ForegroundColour{1}, rankBG_Top20BackgroundColour{1};
  const SoundEffect* rankCountSound = nullptr;
};

}  // namespace tg
