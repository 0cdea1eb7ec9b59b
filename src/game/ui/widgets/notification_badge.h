// The dot on a button that says that something waits behind it. A subclass says when it is due.
#pragma once

#include "engine/scene/component.h"

namespace tg {

// Updates each time it is enabled. `root` must not be its own object.
class NotificationBadge : public Component {
 public:
  void UpdateBadge() { root->SetActive(IsDue()); }

  void Describe(Fields& fields) override { REQUIRED_FIELD(root); }
  void OnEnabled() override { UpdateBadge(); }

 protected:
  virtual bool IsDue() const = 0;

  Ref<SceneObject> root;
};

// Also updates whenever the player's scrap changes.
class ScrapNotificationBadge : public NotificationBadge {
 public:
  void OnEnabled() override;
  void OnFrame() override;

 protected:
  int cachedScrap = 0;
};

}  // namespace tg
