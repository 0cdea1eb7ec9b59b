// Stars that twinkle round a button or card to mark an achievement, on real time.
#pragma once

#include "engine/scene/singleton.h"

namespace tg {

class Animator;
class Button;
class Sprite;

// One star. It begins a new life at the end of each.
class UISparkle : public Component {
 public:
  // A listener is (this, &Class::Operation) or (this, lambda).
  void SubscribeToOnDeath(auto... listener) { OnDeath.Add(listener...); }
  void UnsubscribeToOnDeath(auto... listener) { OnDeath.Remove(listener...); }
  void Revive();

  void Describe(Fields& fields) override;
  void OnCreated() override;

 private:
  Routine Live();

  float maxLifeTime = 1.5f;  // Seconds.
  Ref<Animator> animator;
  RoutineHandle life;
  Event<> OnDeath;
};

// Added to the element that sparkles. Disabled, it removes its stars and itself.
class UISparkleSystem : public Component {
 public:
  // A star of the kind Bottom takes the bottom right one's slot.
  enum class Spot { UpperLeft, UpperRight, BottomLeft, BottomRight, Bottom };

  void OverrideScale(float factor) { scaleFactor = factor; }
  void Place(Spot spot);

  void OnStart() override;
  void OnDisabled() override;

 private:
  Routine PlaceOneByOne();
  Vector2 RandomPoint(Spot spot) const;

  Ref<UISparkle> upperLeft, upperRight, bottomLeft, bottomRight;
  float scaleFactor = 1;
  Rect rect{};
};

// In a scene without a handler its operations do nothing.
class UISparkleSystemHandler : public Component, public Singleton<UISparkleSystemHandler> {
 public:
  // Makes the button purple; the stars go on `overrideRt` when that is given.
  static void BedazzleButton(Button* button, SceneObject* overrideRt = nullptr,
                             float overrideScale = 1);
  static UISparkleSystem* BedazzleRect(SceneObject* rt);
  static TemplateOf<UISparkle> GetSparkleTemplate();

  void Describe(Fields& fields) override;
  void OnCreated() override;

 private:
  TemplateOf<UISparkle> sparkleTemplate;
  const Sprite* purpleNormal = nullptr;
  const Sprite* purplePressed = nullptr;
};

// An authoring aid: bedazzles the button on its own object.
class UISparkleTest : public Component {
 public:
  void OnStart() override;
};

}  // namespace tg
