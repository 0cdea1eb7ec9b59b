// The cover that hides a scene load. It shows the equipped fruit.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class Image;

class LoadingScreenFruitIconSetter : public Component {
 public:
  void Describe(Fields& fields) override;
  void SetIcon();

 private:
  Ref<Image> targetImage;
  Ref<SceneObject> fallBackImage;
};

class LoadingScreen : public Component {
 public:
  static bool IsLoadingScreenShowing() { return loadingScreenShowing; }
  // False from the start of a load until the cover has left.
  static bool IsLoadingScreenReady() { return loadingScreenReady; }

  void Describe(Fields& fields) override;
  void OnCreated() override { Init(); }
  void Init();
  void Show();
  void Hide();

 private:
  Routine Leave();

  static inline bool loadingScreenShowing = false;
  static inline bool loadingScreenReady = true;
  Ref<SceneObject> root;
  Ref<LoadingScreenFruitIconSetter> iconSetter;
  bool init = false;
};

}  // namespace tg
