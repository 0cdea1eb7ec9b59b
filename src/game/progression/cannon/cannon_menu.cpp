/*
 * Sells cannon levels for scrap and shows the present level and range. A click on the upgrade
 * button opens a purchase prompt, and confirming it runs Upgrade, which charges the player, raises
 * the level, saves and redraws the text. Level, price and range are read from the player's
 * distance profile on each use, so the page keeps no copy of them. CanUpgrade is the shared test
 * behind the click, the purchase and the badge.
 */
#include "game/progression/cannon/cannon_menu.h"

#include "engine/text/localized_text.h"
#include "engine/text/text.h"
#include "engine/ui/widgets.h"
#include "game/core/audio/sound_effect.h"
#include "game/core/string_utilities.h"
#include "game/profile/player_profile_handler.h"
#include "game/progression/cannon/cannon_visuals.h"
#include "game/progression/cannon/persistant_distance_profile.h"
#include "game/services/achievement_handler.h"
#include "game/services/analytics_handler.h"
#include "game/ui/menus/two_step_system.h"
#include "game/ui/menus/ui_handler.h"
#include "game/ui/widgets/currency.h"

namespace tg {
namespace {

PersistantDistanceProfile& Cannon() { return PlayerProfileHandler::GetPersistantDistanceProfile(); }

// The maximum level is tested first, so at the top the price is not looked up at all.
bool CanUpgrade() {
  return !Cannon().IsMaxLevel() && CanAfford(Currency::Scrap, Cannon().GetCurrentUpgradeCost());
}

// Metres lose their fraction before formatting, so 149.9 is passed on as 149.
std::string RangeText(float metres) {
  return fmt::format("{} {}", StringUtilities::RICHTEXT_CANNONRANGE,
                     StringUtilities::FormatDistanceOutput(std::trunc(metres)));
}

}  // namespace

REGISTER_COMPONENT(CannonMenu);
REGISTER_COMPONENT(MenuStageCannon);
REGISTER_COMPONENT(CannonIconNotificationBadge);

void CannonMenu::CloseMenu() {
  Menu::CloseMenu();
  UIHandler::OpenMenu_MainMenu();
}

void MenuStageCannon::OpenMenuStage() {
  MenuStage::OpenMenuStage();
  CannonVisuals::EnterCannonMenu();
  ShowData();
}

// Undoes OpenMenuStage in reverse order: the visuals first, then the base stage.
void MenuStageCannon::CloseMenuStage() {
  CannonVisuals::ExitCannonMenu();
  MenuStage::CloseMenuStage();
}

void MenuStageCannon::UpgradeButtonClicked() {
  if (!CanUpgrade()) return;
  TwoStepSystemHandler::OpenTwoStepPrompt_Purchase(
      "Verifications/CannonUpgrade", {"\n\n" + RangeText(Cannon().GetNextLevelStartingDistance())},
      "Verifications/CannonUpgradeButton",
      StringUtilities::FormatScrapOutput(Cannon().GetCurrentUpgradeCost()),
      [page = Ref<MenuStageCannon>(this)] {
        // The page may be gone by the time the prompt is confirmed, so the Ref is tested before
        // use.
        if (page) page->Upgrade();
      });
}

void MenuStageCannon::Describe(Fields& fields) {
  MenuStage::Describe(fields);
  REQUIRED_FIELD(upgradeButton);
  REQUIRED_FIELD(upgradeButtonText);
  REQUIRED_FIELD(upgradeButtonTextDisplay);
  REQUIRED_FIELD(upgradeCostDisplay);
  REQUIRED_FIELD(levelAndRangeDisplay);
  REQUIRED_FIELD(cannonUpgradeSound);
}

void MenuStageCannon::OnStart() {
  upgradeButton->OnClick.Add(this, &MenuStageCannon::UpgradeButtonClicked);
}

// Runs every frame, so the button follows the scrap balance without being told of changes.
void MenuStageCannon::OnFrame() {
  const bool isMaxLevel = Cannon().IsMaxLevel();
  upgradeButtonText->SetTerm(isMaxLevel ? "Cannon/MaxLevel" : "Orchard/Orchard_Upgrade");
  upgradeCostDisplay->Object()->SetActive(!isMaxLevel);
  if (isMaxLevel) return SetButtonAvailable(upgradeButton, false, {upgradeButtonTextDisplay});
  ShowPrice(upgradeButton, upgradeButtonTextDisplay, upgradeCostDisplay, Currency::Scrap,
            Cannon().GetCurrentUpgradeCost());
}

void MenuStageCannon::ShowData() {
  levelAndRangeDisplay->SetText(fmt::format("{} {}    {}", StringUtilities::RICHTEXT_CANNONLEVEL,
                                            Cannon().GetCurrentCannonLevel(),
                                            RangeText(Cannon().GetCurrentStartingDistance())));
}

void MenuStageCannon::Upgrade() {
  // Checked again because scrap or level may have changed between opening the prompt and
  // confirming it.
  if (!CanUpgrade()) return;
  // The price must be taken before the level rises: at level 2 this reads level 2's cost, and
  // after LevelUpCannon it would read level 3's.
  PlayerProfileHandler::ChangePlayerProfile_Scrap(-Cannon().GetCurrentUpgradeCost());
  Cannon().LevelUpCannon();
  // The scrap was taken before the level rose, so the new level needs this save.
  PlayerProfileHandler::SavePlayerProfile();
  AnalyticsHandler::Cannon_LevelUp(Cannon().GetCurrentCannonLevel(),
                                   PlayerProfileHandler::GetPlayerProfile_TreeStoreTier());
  AudioManager::PlaySound(cannonUpgradeSound);
  ShowData();
  AchievementHandler::UnlockAchievement(AchievementTypes::UpgradeCannon);
}

bool CannonIconNotificationBadge::IsDue() const { return CanUpgrade(); }

}  // namespace tg
