// The leaderboard screen that follows a run: the player's rivals and the top 20, on two tabs.
#pragma once

#include "game/services/leaderboard/leaderboard_profile.h"
#include "game/studio/kel_toggle_group.h"
#include "game/ui/menus/menu.h"

namespace tg {

class LeaderboardRankUp;
class Text;

class LeaderboardMenu : public Menu {};

// One row.
class LeaderboardEntry : public Component {
 public:
  void SetLeaderboardData(float playerRank, const std::string& playerName, float highestDistance);

  void Describe(Fields& fields) override;

 private:
  Ref<Text> playerNameText;
  Ref<Text> playerRankTextMesh;  // Only on rows that show a medal in place of the number.
  Ref<Text> distanceText;
};

class MenuStageLeaderboard : public MenuStage {
 public:
  using Row = TemplateOf<LeaderboardEntry>;

  void OpenMenuStage() override;
  // Anywhere but in the main menu, this loads the main menu.
  void CloseMenuStage() override;

  void ShowRivalLeaderboard();
  void ShowTop20Leaderboard();
  void SwapLeaderboards();
  static void LoadURL();

  void GetAndSetAllLeaderboardEntryData();
  static void DeleteLeaderBoardEntries(SceneObject* parent);
  // A list with its dividers; the player's own row; the row of a player without a place.
  void SetLeaderboardEntries(const std::vector<LeaderboardEntryData>& entries,
                             SceneObject* parent) const;
  void SetLeaderboardEntries(const LeaderboardEntryData& player, SceneObject* parent) const;
  void SetLeaderboardEntries(SceneObject* parent) const;
  // For a row of a list, and for the player's own row.
  Row GetLeaderboardEntryType(float rank) const;
  Row GetLeaderboardEntryType(const LeaderboardEntryData& player) const;
  // The divider that follows a row of that rank.
  const Template* GetDividerType(float rank) const;

  void Describe(Fields& fields) override;

 private:
  Routine CreateData();
  void ShowPage(bool rivals);

  Ref<SceneObject> loadingFruit;
  Ref<LeaderboardRankUp> rankUpGraphic;
  Ref<SceneObject> rankZeroWarning;
  Ref<SceneObject> noAnswerWarning;
  Ref<Toggle> toggleScript_Rivals, toggleScript_Top20;
  Ref<KelToggleGroup> kelToggleGroupComponent;
  Ref<SceneObject> rival_Leaderboard, top20_Leaderboard;
  Ref<SceneObject> rival_LeaderboardEntries, top20_LeaderboardEntries;
  Ref<SceneObject> top20_PlayerScoreEnty;
  Row entry_Rank1, entry_Rank2, entry_Rank3;
  Row entry_PlayerSmall, entry_PlayerLarge;
  Row entry_FlatColour, entry_PatternedColour;
  const Template* entry_PlayerBlank = nullptr;
  const Template* divider_Black = nullptr;
  const Template* divider_Brown = nullptr;
  Ref<SceneObject> background_Image, background_Gradient, button_continue;

  LeaderboardEntryData playerEntry;
  std::vector<LeaderboardEntryData> rivalEntries, top20Entries;
  RoutineHandle createDataRoutine;
};

}  // namespace tg
