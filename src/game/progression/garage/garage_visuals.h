// The garage as it stands in the main-menu scene, and the badges that point the player to it.
#pragma once

#include "engine/scene/singleton.h"
#include "game/progression/garage/mount_types.h"
#include "game/ui/widgets/notification_badge.h"

namespace tg {

class Animator;
class Camera;
class Canvas;
class ParticleSystem;

// The yard that shows behind the garage's first page.
class GarageVisuals : public Component, public Singleton<GarageVisuals> {
 public:
  static void EnterGarageMenu();
  static void ExitGarageMenu();

  void OnCreated() override;

 private:
  static bool SetInMenu(bool inMenu);

  Ref<Camera> garageCamera;
  Ref<Animator> m_Animator;
  std::vector<Ref<Canvas>> m_Canvases;
};

// Shows the building of the player's garage tier.
class GarageModelDisplayer : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void ShowModel();

  std::vector<const Template*> garageModelTemplates;
  Ref<ParticleSystem> smokeParticleSystem;
  Ref<SceneObject> currentDisplayObject;
};

// Both badges light for any mount that the scrap would cover, even one that is still locked.
class GarageIconNotificationBadge : public ScrapNotificationBadge {
 protected:
  bool IsDue() const override;
};

class GarageMenuNotificationBadge : public NotificationBadge {
 public:
  void Describe(Fields& fields) override;

 protected:
  bool IsDue() const override;

 private:
  MountTypes mountType = MountTypes::Car;
};

}  // namespace tg
