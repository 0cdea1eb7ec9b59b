// The menu in which the cannon is upgraded with scrap, and the badge that leads to it.
#pragma once

#include "game/ui/menus/menu.h"
#include "game/ui/widgets/notification_badge.h"

namespace tg {

class Button;
class LocalizedText;
class SoundEffect;
class Text;

class CannonMenu : public Menu {
 public:
  void CloseMenu() override;
};

class MenuStageCannon : public MenuStage {
 public:
  void OpenMenuStage() override;
  void CloseMenuStage() override;
  void UpgradeButtonClicked();

  void Describe(Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void ShowData();
  void Upgrade();

  Ref<Button> upgradeButton;
  Ref<LocalizedText> upgradeButtonText;
  Ref<Text> upgradeButtonTextDisplay;
  Ref<Text> upgradeCostDisplay;
  Ref<Text> levelAndRangeDisplay;
  const SoundEffect* cannonUpgradeSound = nullptr;
};

class CannonIconNotificationBadge : public ScrapNotificationBadge {
 protected:
  bool IsDue() const override;
};

}  // namespace tg
