/*
 * Keeps stars twinkling at random places on an element. Bedazzling adds a UISparkleSystem, which
 * on start works out its area and places three stars half a second apart. From then on each star's
 * OnDeath event drives the loop: it revives the star and makes the system move it to a new place.
 * The star template comes from the handler, so a handler must exist first.
 */
#include "game/ui/effects/sparkles.h"

#include "engine/base/random.h"
#include "engine/effects/animator.h"
#include "engine/text/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets.h"

namespace tg {

void UISparkle::Describe(Fields& fields) {
  FIELD(maxLifeTime);
  REQUIRED_FIELD(animator);
}

void UISparkle::OnCreated() {
  SubscribeToOnDeath(this, &UISparkle::Revive);
  Revive();
}

void UISparkle::Revive() {
  life.Stop();
  life = StartRoutine(Live());
}

Routine UISparkle::Live() {
  animator->Play("A_ButtonSparkle");
  co_await RealSeconds(maxLifeTime);
  // This must stay the last step: Revive listens to the event and stops the very routine that
  // raises it.
  OnDeath.Raise();
}

void UISparkleSystem::OnStart() {
  constexpr Vector2 kLowerShare{0.85f, 0.65f};
  constexpr Vector2 kUpperShare{0.85f, 0.75f};
  const auto* rt = GetComponent<RectTransform>();
  if (!rt) return LogError("No rectangle was found on '{}' to add sparkles to", Object()->Path());
  // About the centre rather than the pivot, which lies on the edge of an element anchored there.
  const Vector2 half = rt->Size() * scaleFactor / 2.f;
  // An element of 200 by 100 at scale 1 gives x from -85 to 85 and y from -32.5 to 37.5. The scale
  // is read here alone, so OverrideScale has to come before.
  rect = {-half * kLowerShare, half * kUpperShare};
  StartRoutine(PlaceOneByOne());
}

Routine UISparkleSystem::PlaceOneByOne() {
  constexpr float kGap = 0.5f;
  Place(Spot::UpperLeft);
  co_await RealSeconds(kGap);
  Place(Spot::Bottom);
  co_await RealSeconds(kGap);
  Place(Spot::UpperRight);
}

void UISparkleSystem::Place(Spot spot) {
  // In the order of Spot, whose value is the index.
  Ref<UISparkle>* slots[] = {&upperLeft, &upperRight, &bottomLeft, &bottomRight, &bottomRight};
  Ref<UISparkle>& sparkle = *slots[static_cast<size_t>(spot)];
  if (!sparkle) {
    const TemplateOf<UISparkle> source = UISparkleSystemHandler::GetSparkleTemplate();
    if (!source) return;
    sparkle = Instantiate(source, Object());
    // Subscribed once, on creation. At each death the star returns to this spot, even if Place has
    // since moved it for another.
    sparkle->SubscribeToOnDeath(this, [this, spot] { Place(spot); });
  }
  RectTransform::Of(sparkle->Object())->SetAnchoredPosition(RandomPoint(spot));
}

Vector2 UISparkleSystem::RandomPoint(Spot spot) const {
  // The smallest share of the way to an edge, which keeps the centre clear: with an edge at 85, a
  // corner star's x lies from 17 to 85.
  constexpr float kInnermost = 0.2f;
  static RandomStream chance;
  const bool isLeft = spot == Spot::UpperLeft || spot == Spot::BottomLeft;
  const bool isUpper = spot == Spot::UpperLeft || spot == Spot::UpperRight;
  const float x = spot == Spot::Bottom
                      ? chance.Range(rect.min.x, rect.max.x)
                      : chance.Range(kInnermost, 1.f) * (isLeft ? rect.min.x : rect.max.x);
  return {x, chance.Range(kInnermost, 1.f) * (isUpper ? rect.max.y : rect.min.y)};
}

void UISparkleSystem::OnDisabled() {
  // This comes first, as PlaceOneByOne may still be waiting to add a star.
  StopAllRoutines();
  for (UISparkle* sparkle : {upperLeft, upperRight, bottomLeft, bottomRight}) {
    if (sparkle) sparkle->Object()->Destroy();
  }
  Remove();
}

void UISparkleSystemHandler::Describe(Fields& fields) {
  REQUIRED_FIELD(sparkleTemplate);
  REQUIRED_FIELD(purpleNormal);
  REQUIRED_FIELD(purplePressed);
}

void UISparkleSystemHandler::OnCreated() {
  if (!ClaimInstance()) Remove();
}

void UISparkleSystemHandler::BedazzleButton(Button* button, SceneObject* overrideRt,
                                            float overrideScale) {
  // Without a handler BedazzleRect gives null, which the next line would use.
  if (!instance) return;
  BedazzleRect(overrideRt ? overrideRt : button->Object())->OverrideScale(overrideScale);
  if (Image* image = button->TargetImage()) image->SetSprite(instance->purpleNormal);
  // The button keeps its own disabled sprite.
  button->SetSpriteState({instance->purplePressed, button->GetSpriteState().disabledSprite});
}

UISparkleSystem* UISparkleSystemHandler::BedazzleRect(SceneObject* rt) {
  return instance ? rt->AddComponent<UISparkleSystem>() : nullptr;
}

TemplateOf<UISparkle> UISparkleSystemHandler::GetSparkleTemplate() {
  return instance ? instance->sparkleTemplate : nullptr;
}

void UISparkleTest::OnStart() {
  if (Button* button = GetComponent<Button>()) UISparkleSystemHandler::BedazzleButton(button);
}

REGISTER_COMPONENT(UISparkle);
REGISTER_COMPONENT(UISparkleSystemHandler);
REGISTER_COMPONENT(UISparkleTest);

}  // namespace tg
