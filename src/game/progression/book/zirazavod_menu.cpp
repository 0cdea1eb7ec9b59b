/*
 * Runs the two pages of the collection book. The selection page builds its buttons at its first
 * opening and keeps them, refreshing their state at each later one. A click closes that page and
 * hands the chosen group to the display page, which creates its tiles and rows anew and destroys
 * them when it closes or shows another group. Both pages take the player's discoveries from the
 * same fruit statistics profile.
 */
#include "game/progression/book/zirazavod_menu.h"

#include "engine/text/localized_text.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "game/core/asset_loader.h"
#include "game/core/string_utilities.h"
#include "game/profile/fruit/fruit_stats_profile.h"
#include "game/profile/fruit/zirazavod_data.h"
#include "game/profile/player_profile_handler.h"
#include "game/progression/book/zirazavod_widgets.h"
#include "game/progression/challenges/challenge_displayer.h"
#include "game/ui/menus/ui_handler.h"

namespace tg {
namespace {

FruitStatsProfile& Stats() { return PlayerProfileHandler::GetPlayerProfile_FruitStats(); }

}  // namespace

REGISTER_COMPONENT(ZirazavodMenu);
REGISTER_COMPONENT(FruitGroupDisplayMenu);
REGISTER_COMPONENT(MenuStage_FruitGroupSelection);

void ZirazavodMenu::CloseMenu() {
  Menu::CloseMenu();
  UIHandler::OpenMenu_MainMenu();
}

// Opens the page as well as filling it. `group` must not be null. Old objects go first, so that
// showing a second group without closing the page does not add its tiles to those of the first.
// The layout is rebuilt last, when everything it has to measure has been created.
void FruitGroupDisplayMenu::DisplayMenu(const FruitGroup* group) {
  DeleteOldObjects();
  titleDisplay->SetTerm(StringUtilities::GetFruitTypeLocalizationTerm(group->GetFruitType()));
  heroImageDisplay->SetSprite(group->GetHeroImage());
  ShowFruit(group);
  ShowChallenges(group->GetFruitType());
  ShowStatistics(group->GetFruitType());
  OpenMenuStage();
  ForceFittersToUpdate();
}

// Scrolls back up so that the next type shown starts at the top of the page.
void FruitGroupDisplayMenu::CloseMenuStage() {
  scrollRect->ScrollToTop();
  MenuStage::CloseMenuStage();
  DeleteOldObjects();
}

// The row is recorded in createdObjects. One left out of that list would stay on the page when
// another type is shown.
Zirazavod_StatDisplay* FruitGroupDisplayMenu::CreateStatDisplay() {
  Zirazavod_StatDisplay* row = Instantiate(fruitStatDisplayTemplate, fruitStatDisplaysParent);
  createdObjects.push_back(row->Object());
  return row;
}

void FruitGroupDisplayMenu::DeleteOldObjects() {
  // The exchange leaves the list empty, so a second call, as when DisplayMenu follows
  // CloseMenuStage, finds nothing to destroy twice.
  for (SceneObject* object : std::exchange(createdObjects, {})) {
    object->SetActive(false);  // Else it keeps its place in the layout until the frame ends.
    object->Destroy();
  }
}

void FruitGroupDisplayMenu::ForceFittersToUpdate() { Layout::RebuildNow(Object()); }

void FruitGroupDisplayMenu::ShowFruit(const FruitGroup* group) {
  // With 3 of 12 kinds found the suffix is " 3/12"; its leading space parts it from the title.
  fruitCount->SetSuffix(fmt::format(" {}/{}", Stats().NumberOfFruitInGroupDiscovered(group),
                                    group->GetFruitInGroup().size()));
  fruitCount->SetTerm("Zirazavod/DiscoverySectionTitle");
  // Undiscovered fruit get a tile too, and the flag passed to UpdateDisplay decides how it looks.
  for (const FruitData& fruit : group->GetFruitInGroup()) {
    Zirazavod_FruitDisplay* tile = Instantiate(fruitDisplayTemplate, fruitDisplaysParent);
    tile->UpdateDisplay(fruit.localizationKey, fruit.fruitSprite,
                        Stats().HasDiscoveredFruit(group->GetFruitType(), fruit.discoveryName));
    createdObjects.push_back(tile->Object());
  }
}

void FruitGroupDisplayMenu::ShowChallenges(FruitTypes type) {
  const ChallengeLevelInfo info = ChallengeHandler::GetChallengeInfo(type);
  // The displayers are fixed parts of the page, so they are refilled for each type and stay out of
  // createdObjects. The index tells each one which challenge of the level to show.
  for (int i = 0; i < std::ssize(challengeDisplayers); ++i) {
    challengeDisplayers[i]->UpdateData(info, i);
  }
  ShowChallengeLevel(*challengeLevelTitleParams, type);
}

void FruitGroupDisplayMenu::ShowStatistics(FruitTypes type) {
  const FruitStatsProfile::StatProfile& stats = Stats().GetStats(type);
  // Dividers share the parent of the statistic rows, so the order of the calls below is the order
  // in which they are created. They are recorded for deletion like the rows.
  const auto addDivider = [this] {
    createdObjects.push_back(Instantiate(dividerTemplate, fruitStatDisplaysParent));
  };
  CreateStatDisplay()->UpdateDisplay("Zirazavod/Stat_Travelled",
                                     StringUtilities::FormatDistanceOutput(stats.metersTravelled));
  addDivider();
  CreateStatDisplay()->UpdateDisplay("Zirazavod/Stat_Scrap",
                                     StringUtilities::FormatScrapOutput(stats.scrapCollected));
  addDivider();
  CreateStatDisplay()->UpdateDisplay("Zirazavod/Stat_Mounts", std::to_string(stats.mountsUsed));
}

void FruitGroupDisplayMenu::Describe(Fields& fields) {
  MenuStage::Describe(fields);
  REQUIRED_FIELD(titleDisplay);
  REQUIRED_FIELD(fruitCount);
  REQUIRED_FIELD(heroImageDisplay);
  REQUIRED_FIELD(fruitDisplaysParent);
  REQUIRED_FIELD(fruitDisplayTemplate);
  REQUIRED_FIELD(fruitStatDisplaysParent);
  REQUIRED_FIELD(fruitStatDisplayTemplate);
  REQUIRED_FIELD(dividerTemplate);
  REQUIRED_FIELD(challengeLevelTitleParams);
  REQUIRED_FIELD(challengeDisplayers);
  REQUIRED_FIELD(scrollRect);
}

void MenuStage_FruitGroupSelection::OpenMenuStage() {
  // Buttons are built only once, but their discovered state is refreshed at every opening, since
  // the player may have found fruit in between.
  if (createdButtons.empty()) BuildButtons();
  for (Zirazavod_FruitGroupButton* button : createdButtons) button->UpdateDiscoveredStatus();
  if (totalCountTextParams) {
    totalCountTextParams->SetParameter(
        "NUM", fmt::format("{}/{}", Stats().GetTotalFruitDiscovered(), totalNumberOfFruit));
  }
  MenuStage::OpenMenuStage();
  // The exchange makes the skipped scroll last for one opening: after a visit to a type's page the
  // flag is false, the place is kept, and the flag is true again for the next opening.
  if (std::exchange(resetScroll, true)) scrollRect->ScrollToTop();
}

void MenuStage_FruitGroupSelection::BringUpGroupDisplay(const FruitGroup* group) {
  CloseMenuStage();
  resetScroll = false;
  groupDisplay->DisplayMenu(group);
}

// The two plain FIELD entries may be left unset: BuildButtons loads zirazavodData when it is null,
// and OpenMenuStage checks totalCountTextParams before use.
void MenuStage_FruitGroupSelection::Describe(Fields& fields) {
  MenuStage::Describe(fields);
  FIELD(zirazavodData);
  REQUIRED_FIELD(buttonsParent);
  REQUIRED_FIELD(fruitGroupSelectButtonTemplate);
  REQUIRED_FIELD(groupDisplay);
  FIELD(totalCountTextParams);
  REQUIRED_FIELD(scrollRect);
}

// Must run only once, because it adds to totalNumberOfFruit without resetting it. Every value of
// FruitTypes needs a group in the data, as the result is used without a null check.
void MenuStage_FruitGroupSelection::BuildButtons() {
  if (!zirazavodData) zirazavodData = AssetLoader::LoadZirazavodData();
  for (FruitTypes type : EnumValues<FruitTypes>()) {
    const FruitGroup* group = zirazavodData->GetFruitGroup(type);
    totalNumberOfFruit += static_cast<int>(group->GetFruitInGroup().size());
    Zirazavod_FruitGroupButton* button = Instantiate(fruitGroupSelectButtonTemplate, buttonsParent);
    button->Object()->SetName(EnumName(type));
    // The action keeps a bare pointer to the group, so the group must live as long as the button
    // can be clicked.
    button->SubscribeToButton([this, group] { BringUpGroupDisplay(group); });
    button->UpdateData(type, group->GetIcon(), group);
    createdButtons.push_back(button);
  }
}

}  // namespace tg
