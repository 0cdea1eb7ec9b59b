/*
 * Runs a banner from set-up to its own destruction, and creates such banners with their confetti.
 * A Setup overload stores what to show and passes the wanted texts to Begin, which restarts
 * Animate; that routine sweeps in, tells the subscribers, counts the detail if asked, holds,
 * sweeps out and calls DestroyAll. The handler's entry points go through Show, where the argument
 * types pick the overload. The returned banner is already running and will destroy itself, so a
 * caller must not count on the pointer for long.
 */
#include "game/ui/effects/juice_sweep_bar.h"

#include "engine/text/localized_text.h"
#include "engine/text/text.h"
#include "engine/ui/layout.h"
#include "game/core/asset_loader.h"
#include "game/core/string_utilities.h"
#include "game/ui/widgets/easing.h"

namespace tg {
namespace {

constexpr float kSweepDistance = 1000;
constexpr float kSweepRate = 6;
// Real seconds.
constexpr float kCountTime = 0.5f;
constexpr float kHoldAfterCount = 0.8f;
constexpr float kHoldWithoutCount = 2;

}  // namespace

void JuiceSweepBar::Describe(Fields& fields) {
  REQUIRED_FIELD(moveThis);
  REQUIRED_FIELD(titleText);
  REQUIRED_FIELD(titleForDetailText);
  REQUIRED_FIELD(detailText);
  REQUIRED_FIELD(localizedDetailText);
  FIELD(layoutGroup);
}

void JuiceSweepBar::Setup(std::string_view titleTerm) {
  animateDetail = false;
  titleText->SetTerm(titleTerm);
  Begin({titleText});
}

void JuiceSweepBar::Setup(std::string_view titleTerm, const TermParameters& titleParameters,
                          std::string_view detail, bool isDetailATerm) {
  animateDetail = false;
  for (const auto& [name, value] : titleParameters) titleForDetailText->SetParameter(name, value);
  titleForDetailText->SetTerm(titleTerm);
  if (isDetailATerm) {
    localizedDetailText->SetTerm(detail);
    Begin({titleForDetailText, localizedDetailText});
  } else {
    detailText->SetText(detail);
    Begin({titleForDetailText, detailText});
  }
}

void JuiceSweepBar::Setup(std::string_view titleTerm, Format format, double start, double end) {
  animateDetail = true;
  animateDetailFormat = format;
  animateDetailStart = start;
  animateDetailEnd = end;
  titleForDetailText->SetTerm(titleTerm);
  // The sweep in already shows the number from which CountDetail will start.
  detailText->SetText(ApplyFormat(start));
  Begin({titleForDetailText, detailText});
}

void JuiceSweepBar::Begin(std::initializer_list<const Component*> shownTexts) {
  const Component* texts[] = {titleText, titleForDetailText, detailText, localizedDetailText};
  // Texts that are not listed are switched off, so a banner set up again in another form shows
  // nothing left over.
  for (const Component* text : texts) {
    text->Object()->SetActive(std::ranges::count(shownTexts, text) > 0);
  }
  // A restart can interrupt the pulse of CountDetail, which would leave the detail enlarged.
  detailText->Object()->SetLocalScale(Vector3(1));
  if (layoutGroup) Layout::RebuildNow(layoutGroup);
  // Without the stop, the older routine would go on moving the same object and destroy the banner
  // in the middle of the new run.
  animation.Stop();
  animation = StartRoutine(Animate());
}

std::string JuiceSweepBar::ApplyFormat(double value) const {
  // Clamped first, because converting a negative double to an unsigned type is undefined. The
  // fraction is dropped, so 12.9 gives 12; health is formatted from the unclamped value.
  const auto whole = static_cast<uint64_t>(std::max(value, 0.0));
  switch (animateDetailFormat) {
    case Format::FruitHealth:
      return StringUtilities::FormatFruitHealth(static_cast<float>(value));
    case Format::GrowTime:
      return fmt::format("{} {}", StringUtilities::RICHTEXT_GROWTIME,
                         StringUtilities::GetLongTimeString(whole));
    case Format::FruitCapacity:
      return fmt::format("{} {}", StringUtilities::RICHTEXT_FRUITICON, whole);
  }
  return {};
}

Routine JuiceSweepBar::Animate() {
  MoveTo(-kSweepDistance);
  co_await SweepTo(0);
  OnCovered.Raise();
  if (animateDetail) co_await CountDetail();
  co_await RealSeconds(animateDetail ? kHoldAfterCount : kHoldWithoutCount);
  co_await SweepTo(kSweepDistance);
  DestroyAll();
}

// It fades at both ends of its way, where a wide screen would still show a piece of it.
void JuiceSweepBar::MoveTo(float x) {
  moveThis->SetLocalPosition({x, 0, 0});
  // Alpha is 1 at 600 units from the middle, 0.5 at 775 and 0 at 950, so the banner has vanished
  // before it reaches either end.
  moveThis->GetOrAddComponent<CanvasGroup>()->alpha =
      InverseLerp(0.95f * kSweepDistance, 0.6f * kSweepDistance, std::abs(x));
}

Routine JuiceSweepBar::SweepTo(float x) {
  // Each step starts from the object's present position, so Animate must place it first. The loop
  // ends within 1 unit without a snap, and the way out begins wherever the way in stopped.
  while (std::abs(moveThis->LocalPosition().x - x) > 1) {
    MoveTo(EaseToward(moveThis->LocalPosition().x, x, kSweepRate));
    co_await NextFrame();
  }
}

Routine JuiceSweepBar::CountDetail() {
  co_await OverRealTime(kCountTime, [this](double fraction) {
    detailText->SetText(ApplyFormat(std::lerp(animateDetailStart, animateDetailEnd, fraction)));
  });
  co_await ScaleDetailTo(2);
  co_await ScaleDetailTo(1);
  // ScaleDetailTo stops up to 0.05 away from its goal, so the exact size is restored here.
  detailText->Object()->SetLocalScale(Vector3(1));
}

Routine JuiceSweepBar::ScaleDetailTo(float scale) {
  constexpr float kCloseEnough = 0.05f;
  SceneObject& detail = *detailText->Object();
  while (std::abs(detail.LocalScale().x - scale) > kCloseEnough) {
    // Halves the gap each frame: from 1 towards 2 it passes 1.5, 1.75, 1.875 and 1.9375 and ends
    // at 1.96875, after five frames. The pulse thus depends on the frame rate, unlike the count
    // before it.
    detail.SetLocalScale(Lerp(detail.LocalScale(), Vector3(scale), 0.5f));
    co_await NextFrame();
  }
}

void JuiceSweepBar::AddToDestoyOnFinish(SceneObject* object) {
  // A second entry for the same object is ignored. A null can be listed, and DestroyAll skips it.
  if (std::ranges::count(destroyOnFinish, object, &Ref<SceneObject>::Get) == 0) {
    destroyOnFinish.push_back(object);
  }
}

void JuiceSweepBar::DestroyAll() {
  std::ranges::reverse(destroyOnFinish);
  for (SceneObject* object : destroyOnFinish) {
    if (object) object->Destroy();
  }
  destroyOnFinish.clear();
  Object()->Destroy();
}

// Disabling ends the banner for good, together with its listed objects; it cannot be hidden and
// shown again.
void JuiceSweepBar::OnDisabled() {
  animation.Stop();
  DestroyAll();
}

bool JuiceSweepBarSystemHandler::InstanceCheck() {
  EnsureKeptInstance("Juice Sweep Bar Handler");
  bannerTemplate = AssetLoader::GetUIMenuTemplate("Juice Sweep Bar");
  confettiTemplate = AssetLoader::GetUIMenuTemplate("PR_UI_Confetti");
  return bannerTemplate && confettiTemplate;
}

template <class... Args>
JuiceSweepBar* JuiceSweepBarSystemHandler::Show(SceneObject* boundingBox,
                                                SceneObject* particleTarget, const Args&... setup) {
  InstanceCheck();
  JuiceSweepBar* banner = Instantiate(bannerTemplate, boundingBox);
  if (!banner) return nullptr;
  banner->Setup(setup...);
  // The confetti has a parent of its own, so it is listed here to go when the banner goes.
  banner->AddToDestoyOnFinish(Instantiate(confettiTemplate, particleTarget));
  return banner;
}

JuiceSweepBar* JuiceSweepBarSystemHandler::JuiceTitleOnly(SceneObject* boundingBox,
                                                          std::string_view titleLocTerm,
                                                          SceneObject* particleTarget) {
  return Show(boundingBox, particleTarget, titleLocTerm);
}

JuiceSweepBar* JuiceSweepBarSystemHandler::JuiceTitleWithDetail(
    SceneObject* boundingBox, std::string_view titleLocTerm,
    const TermParameters& titleOptionalParams, std::string_view detail,
    SceneObject* particleTarget) {
  return Show(boundingBox, particleTarget, titleLocTerm, titleOptionalParams, detail, false);
}

JuiceSweepBar* JuiceSweepBarSystemHandler::JuiceTitleWithLocDetail(
    SceneObject* boundingBox, std::string_view titleLocTerm,
    const TermParameters& titleOptionalParams, std::string_view detail,
    SceneObject* particleTarget) {
  return Show(boundingBox, particleTarget, titleLocTerm, titleOptionalParams, detail, true);
}

JuiceSweepBar* JuiceSweepBarSystemHandler::JuiceTitleWithDetailAnimation(
    SceneObject* boundingBox, std::string_view titleLocTerm, JuiceSweepBar::Format format,
    double detailStart, double detailEnd, SceneObject* particleTarget) {
  return Show(boundingBox, particleTarget, titleLocTerm, format, detailStart, detailEnd);
}

REGISTER_COMPONENT(JuiceSweepBar);

}  // namespace tg
