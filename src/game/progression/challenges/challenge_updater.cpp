/*
 * Runs the screen that follows a run, as one routine that goes from the old bars to the exit.
 * AddRun copies the old progress and writes the new one to the profile; the rows first show the
 * copy, then rise to the profile's values. The routine next waits until the rewards of completed
 * challenges are collected, raises the level or celebrates the finished ladder, and offers the
 * continue button. Button and routine meet in the flag continueButtonPressed. The menu at the end
 * of the file picks the fruit type and must fill in the display before it starts the routine.
 */
#include "game/progression/challenges/challenge_updater.h"

#include "engine/text/localized_text.h"
#include "engine/text/sprite.h"
#include "engine/text/text.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/sound_players.h"
#include "game/core/scene_handler.h"
#include "game/core/small_utilities.h"
#include "game/core/string_utilities.h"
#include "game/profile/fruit/fruit.h"
#include "game/profile/fruit/fruit_definition.h"
#include "game/profile/fruit/fruit_level_rewards.h"
#include "game/profile/player_profile_handler.h"
#include "game/progression/challenges/challenge_dictionary.h"
#include "game/run/player_character.h"
#include "game/services/ads_handler.h"
#include "game/services/analytics_handler.h"
#include "game/services/services_sign_in_handler.h"
#include "game/ui/effects/juice_sweep_bar.h"
#include "game/ui/menus/ui_handler.h"
#include "game/ui/widgets/currency.h"

namespace tg {
namespace {

// Real seconds.
constexpr float kBarTime = 0.5f;
constexpr float kPauseAfterBars = 0.2f;
constexpr float kPauseAfterCollecting = 0.5f;
constexpr float kCelebrationTime = 3;

constexpr const char* kCompleteTerm = "ChallengeDescriptions/Complete";

// Unfinished challenges do not count, so a run that completes nothing leaves the routine nothing
// to wait for.
bool HasRewardToCollect(const ChallengeLevelProgress& progress) {
  for (int slot = 0; slot < CHALLENGES_PER_LEVEL; ++slot) {
    if (progress.GetProgress(slot) >= 1 && !progress.HasCollectedReward(slot)) return true;
  }
  return false;
}

}  // namespace

void ChallengeUpdater::Describe(Fields& fields) {
  REQUIRED_FIELD(levelText);
  FIELD(levelStars);
  FIELD(continueButton);
  FIELD(OnChallengeUpdaterCompleted);
  FIELD(onCelebration);
  REQUIRED_FIELD(challengeDisplayers);
  FIELD(barFillSound);
  FIELD(challengeCompleteSound);
  FIELD(fruitLevelUpSound);
  REQUIRED_FIELD(levelUpBoundingBox);
  REQUIRED_FIELD(confettiTarget);
  REQUIRED_FIELD(headerBackgroundTarget);
  FIELD(headerBackgroundCompleteMaterial);
  FIELD(headerTufts);
  FIELD(headerTuftsCompleteMaterial);
  FIELD(completeArrows);
  FIELD(completeArrowsMaxedSprite);
}

void ChallengeUpdater::FillInDisplayInformation(FruitTypes type) {
  const ChallengeLevelInfo info = ChallengeHandler::GetChallengeInfo(type);
  ShowChallengeLevel(*levelText, type);
  for (int i = 0; i < std::ssize(levelStars); ++i) {
    levelStars[i]->SetActive(i < info.progress->GetCurrentLevel());
  }
  // The profile already holds the new values once the run is added, so the copy stands in for it
  // until RaiseBars sets barsRisen.
  const ChallengeLevelProgress& shown =
      progressBeforeRun && !barsRisen ? *progressBeforeRun : *info.progress;
  for (int slot = 0; slot < CHALLENGES_PER_LEVEL; ++slot) {
    challengeDisplayers[slot]->UpdateData(info, slot, shown.GetProgress(slot));
  }
  // Comes after ShowChallengeLevel, since it replaces the term of the same title.
  if (info.progress->IsMaxedOut()) ShowCompleteLook();
  OfferContinue(false);
}

void ChallengeUpdater::ShowCompleteLook() {
  headerBackgroundTarget->SetMaterial(headerBackgroundCompleteMaterial);
  levelText->SetTerm(kCompleteTerm);
  for (Image* tuft : headerTufts) tuft->SetMaterial(headerTuftsCompleteMaterial);
  for (Image* arrow : completeArrows) arrow->SetSprite(completeArrowsMaxedSprite);
}

void ChallengeUpdater::OfferContinue(bool offered) {
  if (!continueButton) return;
  SetButtonAvailable(continueButton, offered,
                     {continueButton->Object()->GetComponentInChildren<Text>()});
  // Removed on each call, so that offering twice does not leave two listeners for one click.
  continueButton->OnClick.RemoveAll(this);
  if (offered) continueButton->OnClick.Add(this, &ChallengeUpdater::ContinueButtonPressed);
}

void ChallengeUpdater::ContinueButtonPressed() {
  OfferContinue(false);
  continueButtonPressed = true;
}

void ChallengeUpdater::TryToContinue() {
  if (continueButton) continueButton->Click();
}

void ChallengeUpdater::RunUpdateRoutine(FruitTypes type, OnUpdateCompleteAction callback) {
  updateCallback = std::move(callback);
  StartRoutine(Update(type));
}

void ChallengeUpdater::AddRun(FruitTypes type) {
  // The copy doubles as the mark that the run was added. A second call, from Update after a sale,
  // returns here and does not count the run twice.
  if (progressBeforeRun) return;
  const ChallengeLevelInfo info = ChallengeHandler::GetChallengeInfo(type);
  // Has to be a copy, as info.progress points into the profile that the loop below changes.
  progressBeforeRun = *info.progress;
  for (int slot = 0; slot < CHALLENGES_PER_LEVEL; ++slot) {
    if (const Challenge* challenge = info.levelDefinition->GetChallenge(slot)) {
      info.progress->SetProgress(slot,
                                 challenge->GetUpdatedProgress(info.progress->GetProgress(slot)));
    }
  }
  PlayerProfileHandler::SavePlayerProfile();
}

Routine ChallengeUpdater::Update(FruitTypes type) {
  AddRun(type);
  const ChallengeLevelInfo info = ChallengeHandler::GetChallengeInfo(type);
  const ChallengeLevelProgress& progress = *info.progress;
  // Taken from the copy made before the run, so that a ladder finished earlier is not celebrated
  // again after each run.
  const bool startedMaxedOut = progressBeforeRun->IsMaxedOut();

  const bool completedAny = RaiseBars(info);
  AudioManager::PlaySound(barFillSound);
  // 0.5 + 0.2 = 0.7 real seconds, so the rows are redrawn only after their bars have finished
  // rising.
  co_await RealSeconds(kBarTime + kPauseAfterBars);
  if (completedAny) AudioManager::PlaySound(challengeCompleteSound);
  FillInDisplayInformation(type);

  // `progress` refers to the profile's own entry, so the wait sees rewards marked as collected
  // elsewhere while the routine is suspended.
  co_await Until([&] { return !HasRewardToCollect(progress); });
  co_await RealSeconds(kPauseAfterCollecting);
  // Three full slots below the top level lead to a rise. At the top level there is none, and the
  // other branch runs only if this visit finished the ladder.
  if (progress.CountCompleted() == CHALLENGES_PER_LEVEL &&
      progress.GetCurrentLevel() != MAX_FRUIT_LEVEL) {
    co_await RaiseLevel(type);
  } else if (progress.IsMaxedOut() && !startedMaxedOut) {
    co_await CompleteLadder(type);
  }

  OfferContinue(true);
  co_await Until([this] { return continueButtonPressed; });
  // Cleared so that a later routine does not pass its wait on an old press.
  continueButtonPressed = false;
  Leave();
}

bool ChallengeUpdater::RaiseBars(ChallengeLevelInfo info) {
  // From here on FillInDisplayInformation shows the profile, which it must do once the bars have
  // moved.
  barsRisen = true;
  bool completedAny = false;
  for (int slot = 0; slot < CHALLENGES_PER_LEVEL; ++slot) {
    const Challenge* challenge = info.levelDefinition->GetChallenge(slot);
    if (!challenge) continue;
    UI_SingleChallengeDisplayer& row = *challengeDisplayers[slot];
    const float updated = info.progress->GetProgress(slot);
    // Reads the slider before the row starts to move it. A bar at 0.4 that goes to 1 counts as
    // completed now, while one already at 1 does not.
    completedAny |= row.GetCurrentSliderPercentage() < 1 && updated >= 1;
    row.LerpProgressTo(updated, challenge, kBarTime);
  }
  return completedAny;
}

Routine ChallengeUpdater::RaiseLevel(FruitTypes type) {
  ChallengeLevelProgress& progress = *ChallengeHandler::GetChallengeInfo(type).progress;
  // Kept from before the rise: the reward text is looked up by the level being left, and the new
  // level is this plus one.
  const int level = progress.GetCurrentLevel();
  JuiceSweepBarSystemHandler::JuiceTitleWithLocDetail(
      levelUpBoundingBox, "LevelUp/Title",
      {{"FRUIT",
        Localization::GetTranslation(StringUtilities::GetFruitTypeLocalizationTerm(type))}},
      FruitLevelRewards::GetRewardLocalizationKeyForLevelGain(level), confettiTarget);
  // The reset empties the slots and the collected marks for the next level's challenges. It is
  // saved before the celebration, so a game closed during those three seconds keeps the rise.
  progress.SetCurrentLevel(level + 1, true);
  PlayerProfileHandler::SavePlayerProfile();
  AnalyticsHandler::Challenge_LevelUp(std::string(EnumName(type)), level + 1);
  co_await Celebrate();
  // Redraws the rows with the challenges of the new level and their empty bars.
  FillInDisplayInformation(type);
}

Routine ChallengeUpdater::CompleteLadder(FruitTypes type) {
  JuiceSweepBarSystemHandler::JuiceTitleWithDetail(
      levelUpBoundingBox, kCompleteTerm, {}, R"(<sprite name="completeTrophy">)", confettiTarget);
  co_await Celebrate();
  // The ladder is maxed out by now, so this refresh also applies the complete look.
  FillInDisplayInformation(type);
}

Routine ChallengeUpdater::Celebrate() {
  AudioManager::PlaySound(fruitLevelUpSound);
  onCelebration.Invoke();
  co_await RealSeconds(kCelebrationTime);
}

// Signed in and online, the player goes on to the leaderboard menu; otherwise the main menu loads.
// The stored callback runs last on both ways.
void ChallengeUpdater::Leave() {
  Menu* menu = Object()->GetComponentInParent<Menu>();
  if (ServicesSignInHandler::IsSignedIn() && InternetUtilities::IsConnected()) {
    LogInfo("CR CHECK - Check to open leaderboard menu.");
    menu->CloseMenu();
    UIHandler::OpenMenu_LeaderboardMenu();
    OnChallengeUpdaterCompleted.Invoke();
  } else {
    SoundEffectPlayer::PlaySoundOnObject(Object());
    menu->CloseMenu();
    // Registered before the load starts, so that the listener is in place when the scene is ready.
    SceneHandler::OnSceneLoadComplete_AddListener(AdsHandler::ShowInterstitialAd);
    SceneHandler::LoadScene(SceneHandler::Scenes::MAINMENU);
  }
  if (updateCallback) updateCallback();
}

void UI_ChallengeUpdateMenu::Describe(Fields& fields) {
  Menu::Describe(fields);
  FIELD(disableWhenOpened);
  REQUIRED_FIELD(fruitPicture);
}

ChallengeUpdater* UI_ChallengeUpdateMenu::Updater() const {
  // Includes inactive objects, so the updater is found even while its object is switched off.
  return Object()->GetComponentInChildren<ChallengeUpdater>(Inactive::Include);
}

void UI_ChallengeUpdateMenu::AddRun() {
  // One that cannot open adds nothing, as on opening.
  const Fruit* fruit = PlayerCharacter::GetEquippedFruit();
  if (fruit && Object()->IsActiveSelf()) Updater()->AddRun(fruit->GetDefinition()->GetFruitType());
}

void UI_ChallengeUpdateMenu::OpenMenu() {
  // A menu whose own object is switched off skips the screen and goes straight to the main menu.
  if (!Object()->IsActiveSelf()) {
    CloseMenu();
    return SceneHandler::LoadScene(SceneHandler::Scenes::MAINMENU);
  }
  // A second opening would play the screen over again.
  if (IsOpen()) return;
  for (SceneObject* object : disableWhenOpened) {
    if (object) object->SetActive(false);
  }
  Menu::OpenMenu();
  const FruitDefinition& fruit = *PlayerCharacter::GetEquippedFruit()->GetDefinition();
  fruitPicture->SetSprite(fruit.GetSprite());
  // Puts the old progress on the sliders, which RaiseBars then reads and raises. This also holds
  // without a sale: the profile is still unchanged here, because the routine calls AddRun later.
  Updater()->FillInDisplayInformation(fruit.GetFruitType());
  Updater()->RunUpdateRoutine(fruit.GetFruitType(), [this] { OnUpdateComplete(); });
}

void UI_ChallengeUpdateMenu::GoBack() { Updater()->TryToContinue(); }

void UI_ChallengeUpdateMenu::OnUpdateComplete() { PlayerProfileHandler::SavePlayerProfile(); }

REGISTER_COMPONENT(ChallengeUpdater);
REGISTER_COMPONENT(UI_ChallengeUpdateMenu);

}  // namespace tg
