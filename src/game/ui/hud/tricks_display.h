// The banner that names the trick in hand, with its combo and the points that it has gathered.
#pragma once

#include "engine/effects/animation_curve.h"
#include "game/run/player_score_tracker.h"

namespace tg {

class LocalizedText;
class RectTransform;
class Text;

class UI_PlayerTricksDisplay : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnabled() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisabled() override;

 private:
  static constexpr float minimumDisplayTime = 1;  // Seconds.
  static constexpr char WALL_RIDE_COLOR_HEX[] = "#a33da6";
  static constexpr char MOUNT_RIDE_COLOR_HEX[] = "#0ba78f";
  static constexpr char AIR_TIME_COLOR_HEX[] = "#ed6f22";
  static constexpr char GOOD_LANDING_COLOR_HEX[] = "#e9a01a";
  static constexpr char PERFECT_JUMP_COLOR_HEX[] = "#e9a01a";

  // Null for a type that has no banner.
  static const char* ColorHexOf(PlayerTrickTypes type);

  void OnTrick(PlayerTrickTypes type, float points, int combo);
  void UpdateTitle(PlayerTrickTypes type, int combo);

  Ref<RectTransform> displayRoot;
  Ref<LocalizedText> titleText;
  Ref<Text> titleTextDisplay;
  Ref<Text> pointsGainedText;
  float moveInAmount = 20;  // Reference pixels.
  float moveInTime = 3;     // Seconds.
  AnimationCurve fadeOutCurve;

  Vector2 rootUpPosition{0};  // Anchored, so that they hold when the window changes.
  Vector2 rootDownPosition{0};
  bool displayVisible = false;
  PlayerTrickTypes workingTrickType = PlayerTrickTypes::None;
  int workingCombo = 0;
  float workingPointsPool = 0;
  float timeofLastTrick = -kInfinity;
};

}  // namespace tg
