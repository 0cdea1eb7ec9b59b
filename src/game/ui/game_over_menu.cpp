/*
 * Shows what the fruit is worth after a game over and carries out its sale. OnGameOver starts a
 * delayed opening, which opens the menu or, in one kind of scene, may load the main menu instead.
 * Sell reports the run, starts the money effect, closes the menu and leads on to the challenge
 * page. OpenMenu muffles the sound and hides the HUD, and CloseMenu undoes both.
 */
#include "game/ui/game_over_menu.h"

#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/scene_handler.h"
#include "game/core/string_utilities.h"
#include "game/core/timescale_manager.h"
#include "game/profile/fruit/fruit_value_calculator.h"
#include "game/progression/challenges/challenge_updater.h"
#include "game/progression/trucks/dunk_trucks.h"
#include "game/run/game_over_tracker.h"
#include "game/run/player_character.h"
#include "game/run/player_reviver.h"
#include "game/run/player_score_tracker.h"
#include "game/services/analytics_handler.h"
#include "game/ui/effects/currency_particles.h"
#include "game/ui/hud/run_displays.h"
#include "game/ui/menus/ui_handler.h"

namespace tg {
namespace {

constexpr float kOpenDelay = 1;  // Real seconds.

void ShowPayout(Text* label, double money) {
  if (!label) return;
  label->SetText("+ " + StringUtilities::FormatMoneyOutput(money) + "    + " +
                 StringUtilities::FormatScrapOutput(PlayerScoreTracker::GetScrapCollected()));
}

}  // namespace

REGISTER_COMPONENT(GameOverMenu);

void GameOverMenu::Describe(Fields& fields) {
  REQUIRED_FIELD(objectToShowOnGameOver);
  FIELD(mulchPayoutText);
  FIELD(marketValueText);
  OPERATION(Sell);
  OPERATION(CloseMenu);
}

void GameOverMenu::OnEnabled() { GameOverTracker::OnGameOver.Add(this, &GameOverMenu::OnGameOver); }

// This may be null, which HideHud and ShowHud allow for.
void GameOverMenu::OnStart() { playerHud = HealthDisplay::GetRoot(); }

void GameOverMenu::OnDisabled() { GameOverTracker::OnGameOver.RemoveAll(this); }

void GameOverMenu::OnGameOver() {
  TimescaleManager::SloMoPunch(0);
  // A repeated game over restarts the wait, so one opening at most is pending.
  opening.Stop();
  opening = StartRoutine(OpenAfterDelay());
}

Routine GameOverMenu::OpenAfterDelay() {
  co_await RealSeconds(kOpenDelay);
  // A pause takes hold a frame after it is asked for, and the fruit can die in that frame.
  while (UIHandler::IsMenuOpen_SettingsMenu()) co_await NextFrame();
  // Where this is true the menu stays shut: the main menu loads, or nothing more happens here
  // while a truck holds the fruit.
  if (!SceneHandler::IsZuzoRozovu()) {
    OpenMenu();
  } else if (!DunkTruckEntryPoint::IsFruitInATruck()) {
    // A truck that holds the fruit pays it out, and its page leads on to the main menu.
    SceneHandler::LoadScene(SceneHandler::Scenes::MAINMENU);
  }
}

void GameOverMenu::OpenMenu() {
  // The search includes inactive objects because the reviver may be switched off until now.
  reviver = Object()->GetComponentInChildren<PlayerReviver>(Inactive::Include);
  if (reviver) reviver->Object()->SetActive(true);
  AudioManager::MuffleSound();
  ShowPayout(mulchPayoutText, FruitValueCalculator::GetValueOfCurrentFruit());
  ShowPayout(marketValueText, FruitValueCalculator::GetValueOfCurrentFruit(false));
  objectToShowOnGameOver->SetActive(true);
  HideHud();
}

void GameOverMenu::CloseMenu() {
  AudioManager::UnMuffleSound();
  objectToShowOnGameOver->SetActive(false);
  ShowHud();
}

void GameOverMenu::Sell() {
  if (!IsOpen()) return;
  PlayerCharacter::SellAndCollectCurrentFruit();
  if (auto* challenges = UIHandler::GetChallengeUpdateMenu()) challenges->AddRun();
  AnalyticsHandler::OnDeath_Sell(*PlayerCharacter::GetEquippedFruit(),
                                 PlayerReviver::TimesRevived());
  PlayerScoreTracker::ReportGameOver();
  // Started before CloseMenu, while the label that marks the source is still on show. Without that
  // label the menu's own object serves.
  CurrencyParticleSystem* effect = CurrencyParticleSystemHandler::PlayMoneyParticleWithTopBar(
      Canvas::ScreenPointOf(mulchPayoutText ? mulchPayoutText->Object() : Object()));
  CloseMenu();
  // CloseMenu has just brought the HUD back, so this has to follow it.
  HideHud();
  // The next page waits until the effect has finished. With no effect there is no event to wait
  // for, so the page opens at once.
  effect ? effect->finishedShowing.Add(this, &GameOverMenu::OpenMenu_ChallengeUpdateMenu)
         : OpenMenu_ChallengeUpdateMenu();
}

void GameOverMenu::OpenMenu_ChallengeUpdateMenu() { UIHandler::OpenMenu_ChallengeUpdateMenu(); }

void GameOverMenu::HideHud() {
  if (playerHud) playerHud->SetActive(false);
}

void GameOverMenu::ShowHud() {
  if (playerHud) playerHud->SetActive(true);
}

}  // namespace tg
