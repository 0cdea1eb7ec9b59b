/*
 * Shows a short-lived banner for the latest trick. The tracker's event stores the type, combo,
 * points and time, and the frame update turns the age of that time stamp into visibility, position
 * and scale. The title and colours are rebuilt on a change of type or combo, while the points text
 * is written on each visible frame.
 */
#include "game/ui/hud/tricks_display.h"

#include "engine/base/hex_color.h"
#include "engine/effects/punch_scale.h"
#include "engine/text/localized_text.h"
#include "engine/text/text.h"
#include "engine/ui/rect_transform.h"
#include "game/core/string_utilities.h"

namespace tg {
namespace {

constexpr float kFadedScale = 0.01f;
constexpr Vector3 kTitlePunch{0.3f};
constexpr float kTitlePunchTime = 0.35f;  // Seconds.

}  // namespace

REGISTER_COMPONENT(UI_PlayerTricksDisplay);

void UI_PlayerTricksDisplay::Describe(Fields& fields) {
  REQUIRED_FIELD(displayRoot);
  REQUIRED_FIELD(titleText);
  REQUIRED_FIELD(titleTextDisplay);
  REQUIRED_FIELD(pointsGainedText);
  FIELD(moveInAmount);
  FIELD(moveInTime);
  FIELD(fadeOutCurve);
}

void UI_PlayerTricksDisplay::OnEnabled() {
  PlayerScoreTracker::OnPlayerPerformedTrick.Add(this, &UI_PlayerTricksDisplay::OnTrick);
}

void UI_PlayerTricksDisplay::OnDisabled() {
  PlayerScoreTracker::OnPlayerPerformedTrick.RemoveAll(this);
}

void UI_PlayerTricksDisplay::OnStart() {
  displayRoot->Object()->SetActive(false);
  rootUpPosition = displayRoot->AnchoredPosition();
  // The authored position is the resting place, and the banner sinks from it by moveInAmount as it
  // fades.
  rootDownPosition = rootUpPosition - Vector2(0, moveInAmount);
}

void UI_PlayerTricksDisplay::OnTrick(PlayerTrickTypes type, float points, int combo) {
  const bool isNewType = type != workingTrickType;
  // Points pile up while the same type repeats on a visible banner: 10 and then 15 show +25. After
  // the banner has gone, the same 15 would start again from 0.
  if (isNewType || !displayVisible) workingPointsPool = 0;
  // Must run before workingTrickType is overwritten, because UpdateTitle compares against the old
  // type to decide whether to recolour.
  if (isNewType || combo != workingCombo) UpdateTitle(type, combo);
  workingTrickType = type;
  workingCombo = combo;
  workingPointsPool += points;
  timeofLastTrick = Time::Now();
}

// UpdateTitle dereferences the parsed colour unchecked, so each string returned here must be one
// that ParseHexColor accepts.
const char* UI_PlayerTricksDisplay::ColorHexOf(PlayerTrickTypes type) {
  switch (type) {
    case PlayerTrickTypes::WallRide:
      return WALL_RIDE_COLOR_HEX;
    case PlayerTrickTypes::MountCombo:
      return MOUNT_RIDE_COLOR_HEX;
    case PlayerTrickTypes::AirTime:
      return AIR_TIME_COLOR_HEX;
    case PlayerTrickTypes::GoodLanding:
      return GOOD_LANDING_COLOR_HEX;
    case PlayerTrickTypes::GreatJump:
      return PERFECT_JUMP_COLOR_HEX;
    default:
      return nullptr;
  }
}

void UI_PlayerTricksDisplay::UpdateTitle(PlayerTrickTypes type, int combo) {
  const char* colorHex = ColorHexOf(type);
  if (!colorHex) return LogWarning("{} not supported by UI", EnumName(type));
  titleText->SetSuffix(combo > 1 ? fmt::format(" x{}", combo) : "");
  // The term is built from the enumerator's name, so renaming an enumerator also changes the key
  // that is looked up.
  titleText->SetTerm(fmt::format("TrickTitles/{}", EnumName(type)));
  if (displayVisible) PunchScale::Play(titleText->Object(), kTitlePunch, kTitlePunchTime);
  if (type == workingTrickType) return;
  Material& titleMaterial = titleTextDisplay->OwnFontMaterial();
  Material& pointsMaterial = pointsGainedText->OwnFontMaterial();
  titleMaterial.SetColor("_UnderlayColor", *ParseHexColor(colorHex));
  pointsMaterial.SetColor("_UnderlayColor", *ParseHexColor(colorHex));
}

void UI_PlayerTricksDisplay::OnFrame() {
  // The time stamp starts at minus infinity, which makes the age infinite and keeps the banner
  // hidden until a first trick.
  const float age = Time::Now() - timeofLastTrick;
  displayVisible = age < minimumDisplayTime;
  displayRoot->Object()->SetActive(displayVisible);
  if (!displayVisible) return;
  // With moveInTime at 3 and the banner gone after 1 second, the curve is read only from 0 to
  // about 0.33. A value of 0 means at rest and full size, 1 means lowered and shrunk.
  const float faded = fadeOutCurve.Evaluate(age / moveInTime);
  displayRoot->SetAnchoredPosition(Lerp(rootUpPosition, rootDownPosition, faded));
  displayRoot->Object()->SetLocalScale(Vector3(Lerp(1.f, kFadedScale, faded)));
  pointsGainedText->SetText("+" + StringUtilities::FormatTrickPointsOutput(workingPointsPool));
}

}  // namespace tg
