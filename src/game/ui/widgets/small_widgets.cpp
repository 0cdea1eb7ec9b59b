/*
 * Sizes, turns, places and toggles screen elements through components that do not call one
 * another. AnimateSizeDelta, FaceCamera and UI_MatchRect work in each frame, while the others act
 * at a lifecycle moment, on an event or when called. The language table serves
 * UI_FontSizeByLanguage alone, for both its field names and its lookup.
 */
#include "game/ui/widgets/small_widgets.h"

#include "engine/base/device.h"
#include "engine/effects/particle_system.h"
#include "engine/render/camera.h"
#include "engine/text/localized_text.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets.h"
#include "game/ui/main_menu/mountain.h"

namespace tg {
namespace {

struct LanguageField {
  std::string_view code;
  std::string_view field;
};

// Entry i belongs to sizes[i], so the same index serves Describe and SetSize. A new language needs
// a line here, a higher kLanguageCount and one more default size; the static_assert in Describe
// stops the build if the first two disagree.
constexpr LanguageField kLanguageFields[] = {{"en", "englishSize"},
                                             {"zh-CN", "simplifiedChineseSize"},
                                             {"zh-TW", "traditionalChineseSize"},
                                             {"fr", "frenchSize"},
                                             {"it", "italianSize"},
                                             {"de", "germanSize"},
                                             {"es", "spanishSize"},
                                             {"ja", "japeneseSize"},
                                             {"ko", "koreanSize"},
                                             {"pt", "portugueseSize"},
                                             {"ru", "russianSize"},
                                             {"tr", "turkishSize"}};

}  // namespace

void AnimateSizeDelta::Describe(Fields& fields) {
  FIELD(targetOverride);
  FIELD(ignoreTimescale);
  FIELD(minSizeDeltaRatio);
  FIELD(speed);
}

void AnimateSizeDelta::OnStart() {
  if (!targetOverride) targetOverride = Object();
  // Taken once, so that each frame scales the original size and not the result of the frame
  // before, which would shrink the element further and further.
  baseSizeDelta = RectTransform::Of(targetOverride)->SizeDelta();
}

void AnimateSizeDelta::OnFrame() {
  if (!targetOverride) return;
  // The phase runs from 0 to 2 and the ratio rises and falls evenly over it. With a minimum of
  // 0.5, phase 0 gives 0.5, phase 0.5 gives 0.75, phase 1 gives the full size and phase 1.5 is
  // back at 0.75.
  const float phase = glm::mod((ignoreTimescale ? Time::RealNow() : Time::Now()) * speed, 2.f);
  const float ratio = Lerp(minSizeDeltaRatio, 1.f, 1 - std::abs(phase - 1));
  RectTransform::Of(targetOverride)->SetSizeDelta(baseSizeDelta * ratio);
}

void FaceCamera::Describe(Fields& fields) { FIELD(cam); }

void FaceCamera::OnStart() {
  if (!cam) TakeMountainCamera();
}

void FaceCamera::OnFrame() {
  constexpr float kRetryAfter = 1;  // Real seconds.
  if (cam) {
    // The direction runs from the camera to the object, so the object's forward axis points away
    // from the camera.
    Object()->SetRotation(LookRotation(Object()->Position() - cam->Object()->Position()));
  } else if ((camTimer += Time::RealDelta()) >= kRetryAfter) {
    TakeMountainCamera();
  }
}

void FaceCamera::TakeMountainCamera() { cam = MountainCamera::GetCamera(); }

void UI_MatchRect::Describe(Fields& fields) { FIELD(target); }

void UI_MatchRect::OnFrame() {
  if (target) Object()->SetLocalPosition(target->LocalPosition());
}

void UI_FontSizeByLanguage::Describe(Fields& fields) {
  static_assert(std::size(kLanguageFields) == kLanguageCount);
  for (size_t i = 0; i < kLanguageCount; ++i) fields.Add(kLanguageFields[i].field, sizes[i]);
  FIELD(mexicanSpanishSize);
}

void UI_FontSizeByLanguage::OnEnabled() {
  SetSize();
  if (auto* localized = GetComponent<LocalizedText>()) {
    // OnEnabled can run many times, and AddUnique keeps the handler from being added again each
    // time.
    localized->OnLocalized.AddUnique(this, &UI_FontSizeByLanguage::SetSize);
  }
}

void UI_FontSizeByLanguage::SetSize() {
  constexpr float kSmallest = 18;
  Text* text = GetComponent<Text>();
  if (!text) return;
  std::string_view code = Localization::CurrentLanguageCode();
  // Mexican Spanish has no entry in the table. A size of its own wins, and 0 falls through to the
  // entry for "es".
  if (code == "es-MX") {
    if (mexicanSpanishSize != 0) return text->SetAutoSize(kSmallest, mexicanSpanishSize);
    code = "es";
  }
  const size_t i = std::ranges::find(kLanguageFields, code, &LanguageField::code) - kLanguageFields;
  if (i == kLanguageCount) LogError("{} not supported in dynamic sizing system", code);
  // A code that is not found leaves i at kLanguageCount, one past the end. The text's present size
  // then serves as the largest, and the array is not read.
  text->SetAutoSize(kSmallest, i < kLanguageCount ? sizes[i] : text->FontSize());
}

void UI_FontSizeByLanguage::CopySizesFromText() {
  if (const Text* text = GetComponent<Text>()) sizes.fill(text->FontSize());
}

void UI_ToggleObjectsToggle::Describe(Fields& fields) {
  FIELD(ActiveWhenToggleOn);
  FIELD(ActiveWhenToggleOff);
}

void UI_ToggleObjectsToggle::OnStart() {
  Toggle* toggle = GetComponent<Toggle>();
  if (!toggle) return LogError("'{}' has no toggle to follow", Object()->Path());
  toggle->OnValueChanged.Add(this, &UI_ToggleObjectsToggle::Show);
  // Called once by hand so that both lists match the toggle before its first change.
  Show(toggle->IsOn());
}

void UI_ToggleObjectsToggle::Show(bool isOn) {
  for (SceneObject* object : ActiveWhenToggleOn) object->SetActive(isOn);
  // This loop runs second, so an object on both lists is shown only while the toggle is off.
  for (SceneObject* object : ActiveWhenToggleOff) object->SetActive(!isOn);
}

void IconOpacityController::Describe(Fields& fields) { REQUIRED_FIELD(centerPivot); }

void IconOpacityController::OnStart() {
  // Written once at the start and shared by all shaders, so later moves of the pivot are not
  // followed, and a second controller replaces the value.
  Shader::SetGlobalVector("_CenterPosition", {centerPivot->Position(), 0});
}

void UIParticleSystemSizer::Describe(Fields& fields) { FIELD(isVertical); }

// Particles on a canvas measure in its reference pixels, so the canvas is measured in them too.
void UIParticleSystemSizer::OnStart() {
  constexpr float kCanvasPerRadius = 1.8f;
  auto* particles = GetComponent<ParticleSystem>();
  const Canvas* canvas = Canvas::Above(Object());
  if (!particles || !canvas) return;
  const float length = canvas->GetRectTransform()->Size()[isVertical ? kVertical : kHorizontal];
  particles->settings.radius = 1;
  // With the radius held at 1, the scale alone carries the length: a canvas 1080 wide gives 1080 /
  // 1.8 = 600.
  particles->settings.shapeScale = {length / kCanvasPerRadius, 1, 1};
}

void SafeZoner::Describe(Fields& fields) {
  FIELD(activation);
  OPERATION(ResizeForSafeZone);
}

void SafeZoner::ResizeAt(Activation moment) {
  // The lifecycle hooks each pass their own moment, so only the chosen one resizes. Manual matches
  // none of them and leaves it to a direct call.
  if (activation == moment) ResizeForSafeZone();
}

void SafeZoner::ResizeForSafeZone() {
  const Rect safe = Screen::SafeArea();
  // The safe area is in screen pixels from the bottom, while offsets are in canvas units, hence
  // the division by the scale factor. On a screen 2400 high with a safe area from 60 to 2300,
  // `top` is 100, and a factor of 2 gives offsets of 30 and -50. The horizontal offsets are kept.
  const float top = std::clamp(Screen::Height() - safe.max.y, 0.f, Screen::Height());
  RectTransform& rect = *RectTransform::Of(Object());
  rect.SetOffsets({rect.OffsetMin().x, safe.min.y / Canvas::ScaleFactor()},
                  {rect.OffsetMax().x, -top / Canvas::ScaleFactor()});
}

REGISTER_COMPONENT(AnimateSizeDelta);
REGISTER_COMPONENT(FaceCamera);
REGISTER_COMPONENT(UI_MatchRect);
REGISTER_COMPONENT(UI_FontSizeByLanguage);
REGISTER_COMPONENT(UI_ToggleObjectsToggle);
REGISTER_COMPONENT(IconOpacityController);
REGISTER_COMPONENT(UIParticleSystemSizer);
REGISTER_COMPONENT(SafeZoner);

}  // namespace tg
