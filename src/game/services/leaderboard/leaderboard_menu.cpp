/*
 * Fills the leaderboard screen from LeaderboardHandler and switches between its two pages. Opening
 * the stage clears the old rows and starts CreateData, which waits for the score report, requests
 * the board and waits again, then either shows a warning or builds the rows. The row and divider
 * choosers compare ranks with playerEntry, so that is fetched before any row is made. Closing the
 * stage stops at the main menu, loading it first if another scene is active.
 */
#include "game/services/leaderboard/leaderboard_menu.h"

#include "engine/scene/app.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"
#include "game/core/scene_handler.h"
#include "game/core/string_utilities.h"
#include "game/services/ads_handler.h"
#include "game/services/leaderboard/leaderboard_handler.h"
#include "game/services/leaderboard/leaderboard_rank_up.h"
#include "game/services/service_waits.h"
#include "platform/build_settings.h"

namespace tg {
namespace {

// Real seconds.
constexpr float kLongestWaitForReport = 4;
// Counted after the wait for the report, so the loading picture can stay for about 4 + 6 = 10
// seconds before the warning replaces it.
constexpr float kLongestWaitForBoard = 6;
constexpr float kScrollDelay = 0.2f;

constexpr float kLastMedal = 3;
// The values are the indices handed to the toggle group, so their order matters.
enum Tab { kRivalsTab, kTop20Tab };

bool IsInMainMenu() { return Scenes::ActiveName() == SceneHandler::Scenes::MAINMENU; }

void AddRow(MenuStageLeaderboard::Row row, const LeaderboardEntryData& entry, SceneObject* parent) {
  Instantiate(row, parent)->SetLeaderboardData(entry.rank, entry.userID, entry.value);
}

}  // namespace

// The rank text is the one optional field here; SetLeaderboardData checks it before use.
void LeaderboardEntry::Describe(Fields& fields) {
  REQUIRED_FIELD(playerNameText);
  FIELD(playerRankTextMesh);
  REQUIRED_FIELD(distanceText);
}

// With a rank text, rank 2 shows its icon there and the bare name beside it. Rank 12, or a row
// without that text, puts the number in front of the name, as in "12. Name".
void LeaderboardEntry::SetLeaderboardData(float playerRank, const std::string& playerName,
                                          float highestDistance) {
  if (playerRankTextMesh && playerRank >= 0 && playerRank <= kLastMedal) {
    playerRankTextMesh->SetText(StringUtilities::FormatRankIconOutput(playerRank));
    playerNameText->SetPlainText(playerName);
  } else {
    playerNameText->SetPlainText(fmt::format("{:.0f}. {}", playerRank, playerName));
  }
  distanceText->SetText(StringUtilities::FormatDistanceOutput(highestDistance));
}

void MenuStageLeaderboard::Describe(Fields& fields) {
  MenuStage::Describe(fields);
  REQUIRED_FIELD(loadingFruit);
  REQUIRED_FIELD(rankUpGraphic);
  REQUIRED_FIELD(rankZeroWarning);
  REQUIRED_FIELD(noAnswerWarning);
  REQUIRED_FIELD(toggleScript_Rivals);
  REQUIRED_FIELD(toggleScript_Top20);
  REQUIRED_FIELD(kelToggleGroupComponent);
  REQUIRED_FIELD(rival_Leaderboard);
  REQUIRED_FIELD(top20_Leaderboard);
  REQUIRED_FIELD(rival_LeaderboardEntries);
  REQUIRED_FIELD(top20_LeaderboardEntries);
  REQUIRED_FIELD(top20_PlayerScoreEnty);
  REQUIRED_FIELD(entry_Rank1);
  REQUIRED_FIELD(entry_Rank2);
  REQUIRED_FIELD(entry_Rank3);
  REQUIRED_FIELD(entry_PlayerSmall);
  REQUIRED_FIELD(entry_PlayerLarge);
  REQUIRED_FIELD(entry_PlayerBlank);
  REQUIRED_FIELD(entry_FlatColour);
  REQUIRED_FIELD(entry_PatternedColour);
  REQUIRED_FIELD(divider_Black);
  REQUIRED_FIELD(divider_Brown);
  FIELD(background_Image);
  FIELD(background_Gradient);
  FIELD(button_continue);
  OPERATION(ShowRivalLeaderboard);
  OPERATION(ShowTop20Leaderboard);
  OPERATION(SwapLeaderboards);
  OPERATION(LoadURL);
}

// Rows from an earlier opening are removed here because CreateData only adds. Its previous run is
// stopped as well, or two runs could both fill the lists.
void MenuStageLeaderboard::OpenMenuStage() {
  rankZeroWarning->SetActive(false);
  noAnswerWarning->SetActive(false);
  loadingFruit->SetActive(true);
  for (SceneObject* rows :
       {rival_LeaderboardEntries, top20_LeaderboardEntries, top20_PlayerScoreEnty}) {
    DeleteLeaderBoardEntries(rows);
  }
  MenuStage::OpenMenuStage();
  ShowPage(true);
  kelToggleGroupComponent->SetAllTogglesOff();
  createDataRoutine.Stop();
  createDataRoutine = StartRoutine(CreateData());
}

// The listener is added before the load starts, so that the end of the load cannot be missed. In
// the main menu the stage just closes, with no load and no ad.
void MenuStageLeaderboard::CloseMenuStage() {
  if (!IsInMainMenu()) {
    SceneHandler::OnSceneLoadComplete_AddListener(AdsHandler::ShowInterstitialAd);
    SceneHandler::LoadScene(SceneHandler::Scenes::MAINMENU);
  }
  MenuStage::CloseMenuStage();
}

// A report that is never answered does not keep the board from being asked for.
Routine MenuStageLeaderboard::CreateData() {
  co_await UntilOrTimeOut(LeaderboardHandler::HasReportedScore, kLongestWaitForReport);
  // Asked for only after the wait above, so that the board has had the chance to take in the run
  // just reported.
  LeaderboardHandler::GetLeaderboards();
  co_await UntilOrTimeOut(LeaderboardHandler::HasAllLeaderboardData, kLongestWaitForBoard);
  // The wait also ends when time runs out, so the condition is tested again. Without this, a late
  // board would be drawn from default entries.
  if (!LeaderboardHandler::HasAllLeaderboardData()) {
    loadingFruit->SetActive(false);
    noAnswerWarning->SetActive(true);
    co_return;
  }

  // The rank-up display is for players with a place who come from a run; opening the board from
  // the main menu skips it.
  if (LeaderboardHandler::GetPlayerLeaderboardEntry().rank != 0 && !IsInMainMenu()) {
    rankUpGraphic->Show();
    co_await Until(LeaderboardRankUp::HasLoopedToRank);
    rankUpGraphic->Hide();
  }
  loadingFruit->SetActive(false);
  toggleScript_Rivals->SetInteractable(true);
  toggleScript_Top20->SetInteractable(true);
  GetAndSetAllLeaderboardEntryData();

  co_await RealSeconds(kScrollDelay);
  for (ScrollView* list : Object()->GetComponentsInChildren<ScrollView>()) list->ScrollToTop();
}

// playerEntry has to be set first: the lists use its rank to pick the player's row and the
// dividers around it. Expects empty parents, since rows are only added.
void MenuStageLeaderboard::GetAndSetAllLeaderboardEntryData() {
  playerEntry = LeaderboardHandler::GetPlayerLeaderboardEntry();
  rivalEntries = LeaderboardHandler::GetRivalLeaderboardEntries();
  top20Entries = LeaderboardHandler::GetTop20LeaderboardEntries();
  LogInfo("Leaderboards: rank {}, {} rivals, {} at the top", playerEntry.rank, rivalEntries.size(),
          top20Entries.size());

  // Without a place the rivals are the top 20, loaded from the first rank: an empty tab would look
  // broken.
  SetLeaderboardEntries(top20Entries, top20_LeaderboardEntries);
  SetLeaderboardEntries(rivalEntries, rival_LeaderboardEntries);
  if (playerEntry.rank > 0) {
    // Besides any row of theirs in the lists, the player gets a separate row on the top 20 page.
    SetLeaderboardEntries(playerEntry, top20_PlayerScoreEnty);
    toggleScript_Rivals->SetIsOn(true);
  } else {
    rankZeroWarning->SetActive(true);
    SetLeaderboardEntries(top20_PlayerScoreEnty);
    toggleScript_Top20->SetIsOn(true);
  }
}

void MenuStageLeaderboard::DeleteLeaderBoardEntries(SceneObject* parent) {
  for (SceneObject* row : parent->Children()) row->Destroy();
}

// Puts a divider after each row but the last, so 20 rows get 19. The last row is recognised by its
// address, which works only while the loop variable is a reference.
void MenuStageLeaderboard::SetLeaderboardEntries(const std::vector<LeaderboardEntryData>& entries,
                                                 SceneObject* parent) const {
  for (const LeaderboardEntryData& entry : entries) {
    AddRow(GetLeaderboardEntryType(entry.rank), entry, parent);
    if (&entry != &entries.back()) Instantiate(GetDividerType(entry.rank), parent);
  }
}

void MenuStageLeaderboard::SetLeaderboardEntries(const LeaderboardEntryData& player,
                                                 SceneObject* parent) const {
  AddRow(GetLeaderboardEntryType(player), player, parent);
}

void MenuStageLeaderboard::SetLeaderboardEntries(SceneObject* parent) const {
  Instantiate(entry_PlayerBlank, parent);
}

// Ranks 1 to 3 have returned by the fourth test, so its first half catches only what lies outside
// them, such as the 0 of a default entry. Further down the rows alternate: 7 is flat, 8 is
// patterned.
MenuStageLeaderboard::Row MenuStageLeaderboard::GetLeaderboardEntryType(float rank) const {
  if (rank == 1) return entry_Rank1;
  if (rank == 2) return entry_Rank2;
  if (rank == 3) return entry_Rank3;
  if (rank <= kLastMedal || rank == playerEntry.rank) return entry_PlayerSmall;
  return std::fmod(rank, 2.f) == 1 ? entry_FlatColour : entry_PatternedColour;
}

// Outside the medals the player's separate row is the large one, where the same rank within a list
// gets the small one.
MenuStageLeaderboard::Row MenuStageLeaderboard::GetLeaderboardEntryType(
    const LeaderboardEntryData& player) const {
  const bool hasMedal = player.rank >= 1 && player.rank <= kLastMedal;
  return hasMedal ? GetLeaderboardEntryType(player.rank) : entry_PlayerLarge;
}

// With the player at rank 8, the dividers after ranks 7 and 8 are black and so frame that row,
// while the one after 6 is brown. Those after the medal ranks are black regardless.
const Template* MenuStageLeaderboard::GetDividerType(float rank) const {
  const bool touchesPlayer = rank == playerEntry.rank || rank == playerEntry.rank - 1;
  return rank <= kLastMedal || touchesPlayer ? divider_Black : divider_Brown;
}

// Does nothing while its toggle is off, so a call made as the toggle is switched off does not
// bring this page back.
void MenuStageLeaderboard::ShowRivalLeaderboard() {
  if (!toggleScript_Rivals->IsOn()) return;
  LogInfo("Leaderboards: showing the rivals");
  kelToggleGroupComponent->SetActiveToggleIndex(kRivalsTab);
  ShowPage(true);
}

void MenuStageLeaderboard::ShowTop20Leaderboard() {
  if (!toggleScript_Top20->IsOn()) return;
  LogInfo("Leaderboards: showing the top 20");
  kelToggleGroupComponent->SetActiveToggleIndex(kTop20Tab);
  ShowPage(false);
}

// Goes by the page that is showing and leaves the toggles as they are.
void MenuStageLeaderboard::SwapLeaderboards() { ShowPage(!rival_Leaderboard->IsActiveSelf()); }

// Sets both pages together, so that exactly one of them is active.
void MenuStageLeaderboard::ShowPage(bool rivals) {
  rival_Leaderboard->SetActive(rivals);
  top20_Leaderboard->SetActive(!rivals);
}

void MenuStageLeaderboard::LoadURL() { App::OpenUrl(BuildSettings::helpPageUrl); }

REGISTER_COMPONENT(LeaderboardMenu);
REGISTER_COMPONENT(LeaderboardEntry);
REGISTER_COMPONENT(MenuStageLeaderboard);

}  // namespace tg
