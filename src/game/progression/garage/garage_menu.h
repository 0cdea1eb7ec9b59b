// The garage: a page to choose between cars and gliders, and a page to browse, buy and equip them.
#pragma once

#include "game/progression/garage/mount_types.h"
#include "game/ui/menus/menu.h"

namespace tg {

class Button;
class Garage3DPreview;
class LocalizedText;
class SoundEffect;
class Text;
struct MountInfo;

class GarageMenu : public Menu {
 public:
  void CloseMenu() override;
};

class MenuStageGarage : public MenuStage {
 public:
  void OpenMenuStage() override;
  void CloseMenuStage() override;
};

class GarageStoreMenu : public MenuStage {
 public:
  // Exactly one applies to the focused mount, and each shows its own button or image. CanBuy says
  // nothing of the price, which UnlockMount checks against the scrap held.
  enum class MountState { Equipped, Unlocked, CanBuy, Locked };

  void OpenCarMenu() { StartMenu(MountTypes::Car); }
  void OpenGliderMenu() { StartMenu(MountTypes::Glider); }
  void MoveLeft() { ShiftFocus(-1); }
  void MoveRight() { ShiftFocus(1); }
  void CloseMenuStage() override;

  void Describe(Fields& fields) override;
  void OnCreated() override;
  void OnFrame() override;

 private:
  void StartMenu(MountTypes type);
  void ShiftFocus(int direction);
  void UpdateData();
  void ShowButtons();
  void ShowUnlockPrice();
  void EquipMount();
  void UnlockMount();
  const MountInfo& Focused() const;
  MountState StateOf(const MountInfo& mount) const;

  TemplateOf<Garage3DPreview> previewTemplate;
  Ref<LocalizedText> mountNameDisplay;
  Ref<Text> unlockTextDisplay;
  Ref<Text> unlockCostText;
  Ref<SceneObject> speedBar;
  Ref<SceneObject> lifeBar;
  Ref<Button> leftButton;
  Ref<Button> rightButton;
  Ref<Button> unlockButton;
  Ref<Button> lockedButton;
  Ref<Button> equipButton;
  Ref<SceneObject> equippedImage;
  const SoundEffect* equipSound = nullptr;
  const SoundEffect* unlockSound = nullptr;

  // Not owned: points into the mount dictionary. Null until StartMenu runs.
  const std::vector<MountInfo>* loadedMounts = nullptr;
  // A position in loadedMounts, not a mount's Id.
  int currentFocusIndex = 0;
  MountTypes currentFocusType = MountTypes::Car;
  // Set by UpdateData alone, so that must run after any change of ownership. Starting as Equipped
  // keeps OnFrame from reading the focused mount before a list is chosen.
  MountState mountState = MountState::Equipped;
  // Lives from StartMenu until CloseMenuStage destroys it.
  Ref<Garage3DPreview> preview;
};

}  // namespace tg
