/*
 * Runs the garage's pages, of which the store page does most of the work. StartMenu picks the list
 * of cars or gliders and builds the 3D preview, and later changes of focus or ownership go through
 * UpdateData, which recomputes the mount's state and redraws name, model, bars and buttons. Buying
 * ends in equipping, which saves the profile. UpdateData replaces the preview model, so wipes and
 * punches are started after it.
 */
#include "game/progression/garage/garage_menu.h"

#include "engine/text/localized_text.h"
#include "engine/text/text.h"
#include "engine/ui/widgets.h"
#include "game/core/audio/sound_effect.h"
#include "game/core/haptics_handler.h"
#include "game/profile/player_profile_handler.h"
#include "game/progression/garage/garage_3d_preview.h"
#include "game/progression/garage/garage_visuals.h"
#include "game/progression/garage/mount_dictionary.h"
#include "game/progression/garage/mount_unlock_profile.h"
#include "game/services/achievement_handler.h"
#include "game/services/analytics_handler.h"
#include "game/ui/menus/ui_handler.h"
#include "game/ui/widgets/currency.h"
#include "game/ui/widgets/swipe_handler.h"

namespace tg {
namespace {

MountUnlockProfile& Owned() { return PlayerProfileHandler::GetMountUnlockProfile(); }

}  // namespace

REGISTER_COMPONENT(GarageMenu);
REGISTER_COMPONENT(MenuStageGarage);
REGISTER_COMPONENT(GarageStoreMenu);

void GarageMenu::CloseMenu() {
  Menu::CloseMenu();
  UIHandler::OpenMenu_MainMenu();
}

void MenuStageGarage::OpenMenuStage() {
  GarageVisuals::EnterGarageMenu();
  MenuStage::OpenMenuStage();
}

void MenuStageGarage::CloseMenuStage() {
  GarageVisuals::ExitGarageMenu();
  MenuStage::CloseMenuStage();
}

void GarageStoreMenu::CloseMenuStage() {
  // The page may be closed without a preview having been built. Clearing the reference makes the
  // next StartMenu build a new one.
  if (preview) preview->Object()->Destroy();
  preview = nullptr;
  MenuStage::CloseMenuStage();
}

void GarageStoreMenu::Describe(Fields& fields) {
  MenuStage::Describe(fields);
  REQUIRED_FIELD(previewTemplate);
  REQUIRED_FIELD(mountNameDisplay);
  REQUIRED_FIELD(unlockTextDisplay);
  REQUIRED_FIELD(unlockCostText);
  REQUIRED_FIELD(speedBar);
  REQUIRED_FIELD(lifeBar);
  REQUIRED_FIELD(leftButton);
  REQUIRED_FIELD(rightButton);
  REQUIRED_FIELD(unlockButton);
  REQUIRED_FIELD(lockedButton);
  REQUIRED_FIELD(equipButton);
  REQUIRED_FIELD(equippedImage);
  REQUIRED_FIELD(equipSound);
  REQUIRED_FIELD(unlockSound);
  OPERATION(OpenCarMenu);
  OPERATION(OpenGliderMenu);
  OPERATION(MoveLeft);
  OPERATION(MoveRight);
}

void GarageStoreMenu::OnCreated() {
  leftButton->OnClick.Add(this, &GarageStoreMenu::MoveLeft);
  rightButton->OnClick.Add(this, &GarageStoreMenu::MoveRight);
  equipButton->OnClick.Add(this, &GarageStoreMenu::EquipMount);
  unlockButton->OnClick.Add(this, &GarageStoreMenu::UnlockMount);
}

void GarageStoreMenu::OnFrame() { ShowUnlockPrice(); }

void GarageStoreMenu::StartMenu(MountTypes type) {
  OpenMenuStage();
  // Points into the mount catalogue and must be set before UpdateData, which reads the focused
  // mount through it.
  loadedMounts = &Owned().GetAvailableMounts(type);
  // Switching between cars and gliders while the page is open keeps the same preview and camera.
  if (!preview) {
    preview = Instantiate(previewTemplate, Vector3(0));
    preview->ActivateCamera();
    Object()
        ->GetComponentInChildren<UI_SwipeHandler>(Inactive::Include)
        ->SetSceneObjectToFollowSwipe(preview->GetSpawnPoint());
  }
  // An index kept from the other list could lie past the end of this one, where Focused would
  // throw.
  currentFocusIndex = 0;
  currentFocusType = type;
  UpdateData();
}

void GarageStoreMenu::ShiftFocus(int direction) {
  HapticsHandler::Vibrate(HapticsHandler::VibrateType::LightImpact);
  // At the ends the focus stays put: with 3 mounts, moving right from 2 gives 3, which is clamped
  // to 2. The wipe still plays.
  currentFocusIndex =
      std::clamp(currentFocusIndex + direction, 0, static_cast<int>(loadedMounts->size()) - 1);
  UpdateData();
  preview->WipePreview(direction < 0);
}

void GarageStoreMenu::UpdateData() {
  const MountInfo& mount = Focused();
  const bool purchased = Owned().IsMountPurchased(mount.Id, currentFocusType);
  mountState = StateOf(mount);
  // Locked and buyable mounts alike hide their name and show as a silhouette until bought.
  mountNameDisplay->SetTerm(purchased ? mount.GetNameTerm() : "FruitTypes/UnknownType");
  preview->PreviewMount(mount);
  if (!purchased) preview->SetMaterialToSillouette();
  speedBar->SetLocalScale({mount.speedRating, 1, 1});
  lifeBar->SetLocalScale({mount.lifeRating, 1, 1});
  ShowButtons();
}

void GarageStoreMenu::ShowButtons() {
  equippedImage->SetActive(mountState == MountState::Equipped);
  equipButton->Object()->SetActive(mountState == MountState::Unlocked);
  unlockButton->Object()->SetActive(mountState == MountState::CanBuy);
  lockedButton->Object()->SetActive(mountState == MountState::Locked);
  leftButton->Object()->SetActive(currentFocusIndex > 0);
  rightButton->Object()->SetActive(currentFocusIndex + 1 < std::ssize(*loadedMounts));
  ShowUnlockPrice();
}

void GarageStoreMenu::ShowUnlockPrice() {
  if (mountState != MountState::CanBuy) return;
  ShowPrice(unlockButton, unlockTextDisplay, unlockCostText, Currency::Scrap, Focused().cost);
}

void GarageStoreMenu::EquipMount() {
  AudioManager::PlaySound(equipSound);
  if (Owned().IsMountPurchased(Focused().Id, currentFocusType)) {
    Owned().EquipMount(Focused().Id, currentFocusType);
    PlayerProfileHandler::SavePlayerProfile();
    UpdateData();
  }
  // Last, because UpdateData stops running routines and puts up a new model.
  preview->PunchPreview();
}

void GarageStoreMenu::UnlockMount() {
  const MountInfo& mount = Focused();
  if (!CanAfford(Currency::Scrap, mount.cost)) return;
  AudioManager::PlaySound(unlockSound);
  preview->PlayUnlockParticle();
  // Ownership must be recorded before EquipMount, which equips only purchased mounts. EquipMount
  // also saves, so the payment and the new garage tier are changed before it.
  Owned().UnlockMount(mount.Id, currentFocusType);
  PlayerProfileHandler::ChangePlayerProfile_Scrap(-mount.cost);
  PlayerProfileHandler::IncreasePlayerProfile_GarageTier();
  AnalyticsHandler::Garage_PurchaseMount(mount,
                                         PlayerProfileHandler::GetPlayerProfile_TreeStoreTier());
  EquipMount();
  if (mount.nameLocalizationKey == "MN_Tractor")
    AchievementHandler::UnlockAchievement(AchievementTypes::BuildTractor);
}

const MountInfo& GarageStoreMenu::Focused() const { return loadedMounts->at(currentFocusIndex); }

GarageStoreMenu::MountState GarageStoreMenu::StateOf(const MountInfo& mount) const {
  // Tested first, as an equipped mount is normally purchased too. With purchasable mounts 0, 1 and
  // 2 in that order, and only 0 owned and equipped, they come out as Equipped, CanBuy and Locked.
  if (Owned().IsEquipped(mount.Id, currentFocusType)) return MountState::Equipped;
  if (Owned().IsMountPurchased(mount.Id, currentFocusType)) return MountState::Unlocked;
  const bool locked = mount.notPurchasable || Owned().IsMountLocked(mount.Id, currentFocusType);
  return locked ? MountState::Locked : MountState::CanBuy;
}

}  // namespace tg
