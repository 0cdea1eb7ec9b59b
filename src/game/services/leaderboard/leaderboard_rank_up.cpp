/*
 * Runs the banner as routines that share two static flags. Show starts ShowRoutine, which paints
 * the banner, activates root and, after a delay, either starts CountRank or sets isLerpingRank at
 * once; HasLoopedToRank consumes that flag. Hide clears rankUpScreenShowing first, then plays the
 * leaving animation before root goes inactive. The stored previous entry is read at the start of
 * ShowRoutine and overwritten at its end.
 */
#include "game/services/leaderboard/leaderboard_rank_up.h"

#include "engine/effects/animator.h"
#include "engine/text/localized_text.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/sound_effect.h"
#include "game/core/small_utilities.h"
#include "game/core/string_utilities.h"
#include "game/profile/player_profile_handler.h"
#include "game/services/leaderboard/leaderboard_handler.h"

namespace tg {
namespace {

constexpr float kCountDelay = 1;  // Real seconds.
constexpr double kLastTopRank = 20;
constexpr double kPlacesCountedByNewcomer = 20;
constexpr char kLeaving[] = "Loaded";

// A player who had no place has rank 0, which is nothing to count down from.
double CountStart(double previous, double current) {
  // A smaller number is a better rank. From 0 to 35 the count starts at 55 and runs down 20
  // places; from 50 to 35 it starts at 50.
  return previous < current ? current + kPlacesCountedByNewcomer : previous;
}

const char* MessageTerm(bool newBest, bool newRank) {
  if (newBest) return newRank ? "Leaderboard/YoureOnARoll" : "Leaderboard/NewHighscore";
  return newRank ? "Leaderboard/RankUp" : "Leaderboard/CurrentRank";
}

}  // namespace

void LeaderboardRankUp::Describe(Fields& fields) {
  REQUIRED_FIELD(root);
  REQUIRED_FIELD(rootAC);
  REQUIRED_FIELD(rankText);
  REQUIRED_FIELD(rankMessageText);
  REQUIRED_FIELD(rankMessage);
  REQUIRED_FIELD(rankBG_Image);
  FIELD(rankBG_Top20ForegroundColour);
  FIELD(rankBG_Top20BackgroundColour);
  FIELD(rankCountSound);
}

void LeaderboardRankUp::OnCreated() {
  root->SetActive(false);
  // Remembers the pattern's initial colours as the look for ranks past 20, because SetRankBGColor
  // later writes over the same two properties.
  Material* pattern = rankBG_Image->OwnMaterial();
  if (!pattern) return;
  rankBG_ForegroundColour = pattern->GetColor("_ForegroundColor");
  rankBG_BackgroundColour = pattern->GetColor("_BackgroundColor");
  pattern->SetVector("_ScrollSpeed", Vector4(0));
}

// The page may be left in the middle of the banner, which must not keep the next one from showing.
void LeaderboardRankUp::OnDisabled() {
  // Both flags are static, so they would otherwise stay set after this component is gone.
  rankUpScreenShowing = false;
  isLerpingRank = false;
  if (root) root->SetActive(false);
  if (rootAC) rootAC->SetBool(kLeaving, false);
}

void LeaderboardRankUp::Show() {
  if (!rankUpScreenShowing) StartRoutine(ShowRoutine());
}

Routine LeaderboardRankUp::ShowRoutine() {
  const double previous =
      PlayerProfileHandler::GetLeaderboardProfile().GetPreviousPlayerEntryData().rank;
  const LeaderboardEntryData player = LeaderboardHandler::GetPlayerLeaderboardEntry();
  // Painted before root is activated, so the banner does not appear with the rank and colours of
  // its last showing.
  ChangeAppearenceOfRankUpGrpahic(previous, player.rank);
  root->SetActive(true);
  rankUpScreenShowing = true;

  co_await RealSeconds(kCountDelay);
  if (LeaderboardHandler::CheckForNewRank()) {
    // The count is not awaited. Its ends are passed by value, so storing the new entry below does
    // not disturb it.
    StartRoutine(CountRank(CountStart(previous, player.rank), player.rank));
  } else {
    // There is nothing to count, so the end of the count is reported at once.
    isLerpingRank = true;
  }
  PlayerProfileHandler::GetLeaderboardProfile().SetPreviousPlayerEntryData(player);
}

Routine LeaderboardRankUp::CountRank(double start, double end) {
  if (rankCountSound) AudioManager::PlaySound(rankCountSound);
  // Real time drives t from 0 to 1 over BONUS_LERP_TIME, so halfway from 55 to 35 the text shows
  // about 45.
  for (float t = 0; t < 1; t += Time::RealDelta() / BONUS_LERP_TIME) {
    rankText->SetText(StringUtilities::FormatRankOutput(MathUtilities::LerpDouble(start, end, t)));
    co_await NextFrame();
  }
  // The loop stops without drawing t = 1, so the exact final rank is written here.
  rankText->SetText(StringUtilities::FormatRankOutput(end));
  isLerpingRank = true;
}

void LeaderboardRankUp::Hide() {
  // The exchange makes a second Hide, or one before the banner has shown, do nothing.
  if (std::exchange(rankUpScreenShowing, false)) StartRoutine(HideRoutine());
}

Routine LeaderboardRankUp::HideRoutine() {
  co_await RealSeconds(TIME_TILL_ANIMATE_OUT);
  rootAC->SetBool(kLeaving, true);
  co_await RealSeconds(TIME_TILL_ANIMATION_FINSHED);
  // Reset after the animation has had its time, so the next showing does not begin in the leaving
  // state.
  rootAC->SetBool(kLeaving, false);
  root->SetActive(false);
}

void LeaderboardRankUp::ChangeAppearenceOfRankUpGrpahic(double previousRankValue,
                                                        double currentRankValue) {
  const bool newRank = LeaderboardHandler::CheckForNewRank();
  rankMessage->SetTerm(MessageTerm(LeaderboardHandler::CheckForNewHighScore(), newRank));
  // A new rank opens on the same number that CountRank will start from, so the text does not jump
  // when the count begins after the delay.
  rankText->SetText(StringUtilities::FormatRankOutput(
      newRank ? CountStart(previousRankValue, currentRankValue) : currentRankValue));

  const bool isTop = currentRankValue <= kLastTopRank;
  const Color foreground = isTop ? rankBG_Top20ForegroundColour : rankBG_ForegroundColour;
  SetRankBGColor(foreground, isTop ? rankBG_Top20BackgroundColour : rankBG_BackgroundColour);
  SetRankTextColor(foreground);
}

void LeaderboardRankUp::SetRankBGColor(Color FGColor, Color BGColor) {
  Material* pattern = rankBG_Image->OwnMaterial();
  if (!pattern) return;
  pattern->SetColor("_ForegroundColor", FGColor);
  pattern->SetColor("_BackgroundColor", BGColor);
}

void LeaderboardRankUp::SetRankTextColor(Color newColor) {
  for (const Text* parent : {rankMessageText, rankText}) {
    // Hidden texts are recoloured too, so they match if they are activated later.
    for (Text* text : parent->Object()->GetComponentsInChildren<Text>(Inactive::Include)) {
      text->OwnFontMaterial().SetColor("_UnderlayColor", newColor);
    }
  }
}

REGISTER_COMPONENT(LeaderboardRankUp);

}  // namespace tg
