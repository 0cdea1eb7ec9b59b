// The dog and its house wherever they are seen, and their golden look under the dog bonus.
#pragma once

#include "engine/scene/singleton.h"
#include "game/ui/widgets/notification_badge.h"

namespace tg {

class Camera;
class Image;
class Material;
class Sprite;

bool IsDogGolden();

// The picture of the dog on a page.
struct DogPicture {
  void Describe(Fields& fields);
  void Show() const;

  Ref<Image> dogImage;
  const Sprite* standardDogSprite = nullptr;
  const Sprite* goldenDogSprite = nullptr;
};

// Takes on the right look when it is enabled and whenever an offer is claimed.
class DogBonusLook : public Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

 protected:
  virtual void Show(bool golden) = 0;
};

class DogHouseButton : public DogBonusLook {
 public:
  void Describe(Fields& fields) override;

 private:
  void Show(bool golden) override;

  const Sprite* standardButton = nullptr;
  const Sprite* standardPressed = nullptr;
  const Sprite* goldButton = nullptr;
  const Sprite* goldPressed = nullptr;
};

class DogHouseVisualSwapper : public DogBonusLook {
 public:
  void Describe(Fields& fields) override;

 private:
  void Show(bool golden) override;

  const Material* standardDogHouseMaterial = nullptr;
  const Material* goldenDogHouseMaterial = nullptr;
};

// Keeps one of two objects active.
class DogSwapper : public DogBonusLook {
 public:
  void Describe(Fields& fields) override;

 private:
  void Show(bool golden) override;

  Ref<SceneObject> standardDog;
  Ref<SceneObject> goldenDog;
};

class DogHouseIconNotificationBadge : public NotificationBadge {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  bool IsDue() const override;
};

// The set piece behind the dog-house menu.
class DogYard : public Component, public Singleton<DogYard> {
 public:
  // The dog digs, or else shows off what it has found.
  static void Enter(bool digging);
  static void Exit();

  void Describe(Fields& fields) override;
  void OnCreated() override { instance = this; }

 private:
  Ref<SceneObject> root;
  Ref<Camera> camera;
  Ref<SceneObject> diggingScene;
  Ref<SceneObject> rewardScene;
};

}  // namespace tg
