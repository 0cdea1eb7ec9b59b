// The tree store: the menu that fills one slot, and its page of tiers.
#pragma once

#include "game/ui/menus/menu.h"

namespace tg {

class Image;
class TreeStoreTierLayoutItem;
class TreeStoreTierListDefinition;

class TreeStoreMenu : public Menu {
 public:
  void Setup(int index, bool replacing);
  int GetTreeSlotIndex() const { return treeSlotIndex; }
  bool IsReplacing() const { return m_Replacing; }

  void OpenMenu() override;
  void CloseMenu() override;

 private:
  int treeSlotIndex = -1;
  bool m_Replacing = false;
};

// Builds its tiers afresh at each opening.
class MenuStageTreeStore : public MenuStage {
 public:
  static constexpr float IMAGE_HEIGHT_PER_TEIR = 5;  // Repeats of the background's pattern.

  void OpenMenuStage() override;
  void CloseMenuStage() override;
  void CreateTierButtons();
  void UpdateScalableBackgroundUVs();
  void UpdateFrame();

  void Describe(Fields& fields) override;

 private:
  void ScrollToNewestTier();

  Ref<TreeStoreMenu> menu;
  const TreeStoreTierListDefinition* tierList = nullptr;
  TemplateOf<TreeStoreTierLayoutItem> tierItemTemplate;
  Ref<SceneObject> layout;
  Ref<SceneObject> frame;
  Ref<Image> scalableBackground;
};

}  // namespace tg
