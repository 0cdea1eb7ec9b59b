// What tells of the orchard from outside it: two badges, and its model on the mountain.
#pragma once

#include "game/ui/widgets/notification_badge.h"

namespace tg {

class FruitTreeDefinition;
class Text;
class TreeStoreTierListDefinition;

// Counts the grown fruit.
class OrchardIconNotificationBadge : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnFrame() override;

 private:
  Ref<SceneObject> root;
  Ref<Text> number;
};

// Shows when a better tree of the player's tier, or else the next tier, can be bought.
class StoreButtonNotificationBadge : public NotificationBadge {
 public:
  void CheckForPurchaseAvailable() { UpdateBadge(); }
  void CheckForPurchaseAvailable(double /*valueGain*/, float /*growSpeedGain*/) { UpdateBadge(); }
  static bool PlayerOwnsTree(const FruitTreeDefinition* tree);

  void Describe(Fields& fields) override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  bool IsDue() const override;

  const TreeStoreTierListDefinition* tierList = nullptr;
};

class OrchardModelDisplayer : public Component {
 public:
  void SpawnModel();

  void Describe(Fields& fields) override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  std::vector<const Template*> orchardModelTemplates;  // By tree-store tier.
  Ref<SceneObject> currentDisplayObject;
};

}  // namespace tg
