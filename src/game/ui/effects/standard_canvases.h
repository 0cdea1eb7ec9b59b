// Screen-wide canvases that any scene may need, created on demand, and the damage flash among them.
#pragma once

#include "engine/scene/singleton.h"

namespace tg {

class Image;

class StandardCanvasDefinition : public Asset {
 public:
  // Each warns when its template is missing.
  const Template* GetScreenEffectorTemplate() const;
  const Template* GetWorldUIDisplayerTemplate() const;
  const Template* GetCustomRatingPopUpTemplate() const;
  const Template* GetNotificationPermissionPopUpTemplate() const;

  void Describe(Fields& fields) override;

 private:
  const Template* screenEffectorTemplate = nullptr;
  const Template* worldUIDisplayerTemplate = nullptr;
  const Template* customRatingPopUpTemplate = nullptr;
  const Template* notificationPermissionPopUpTemplate = nullptr;
};

class StandardCanvasLoader {
 public:
  static void Initialize();
  static bool InitCheck();

  // Each gives the root of a new copy in the open scene, or null.
  static SceneObject* CreateStandardScreenEffector();
  static SceneObject* CreateWorldUIDisplayer();
  static SceneObject* CreateCustomRatingPopUp();
  static SceneObject* CreateNotificationPermissionPopUp();

 private:
  static constexpr std::string_view loadPath = "UI";

  static SceneObject* Create(const Template* (StandardCanvasDefinition::*getTemplate)() const);

  static inline const StandardCanvasDefinition* standardCanvasDefinition = nullptr;
  static inline bool initialized = false;
};

class ScreenEffector : public Component, public Singleton<ScreenEffector> {
 public:
  static void HitFlash();

  void Describe(Fields& fields) override;
  void OnCreated() override;

 private:
  Routine Flash();

  Ref<Image> hitFlash;
};

}  // namespace tg
