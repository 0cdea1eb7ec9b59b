// What clips can drive.
#include "engine/effects/animation_clip.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"

namespace tg {
namespace {

using Mode = AnimatedProperty::Mode;

// Rotations travel through the property table as x, y, z, w, while the quaternion's constructor
// takes w first. Both functions must keep to that order together.
Vector4 Packed(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
Quaternion Unpacked(const Vector4& v) { return {v.w, v.x, v.y, v.z}; }

// On an object with a RectTransform, x and y are its anchored position, while z is still the local
// one.
Vector4 GetPosition(SceneObject& object) {
  const auto* rect = object.GetComponent<RectTransform>();
  const Vector3 local = object.LocalPosition();
  return {rect ? rect->AnchoredPosition() : Vector2(local), local.z, 0};
}
void SetPosition(SceneObject& object, const Vector4& value) {
  auto* rect = object.GetComponent<RectTransform>();
  if (!rect) return object.SetLocalPosition(value);
  // Only z changes in this call. The present x and y are handed back as they are, and the anchored
  // position then sets them.
  object.SetLocalPosition({Vector2(object.LocalPosition()), value.z});
  rect->SetAnchoredPosition(value);
}

Vector4 GetRotation(SceneObject& object) { return Packed(object.LocalRotation()); }
void SetRotation(SceneObject& object, const Vector4& value) {
  object.SetLocalRotation(Unpacked(value));
}
// The rest is a quaternion but the keys are Euler angles in degrees, so a sum of components would
// mean nothing. The keyed turn is multiplied on the right, which makes it relative to the resting
// orientation.
Vector4 Turned(const Vector4& rest, const Vector4& degrees) {
  return Packed(Unpacked(rest) * Euler(Vector3(degrees)));
}

Vector4 GetScale(SceneObject& object) { return {object.LocalScale(), 1}; }
void SetScale(SceneObject& object, const Vector4& value) { object.SetLocalScale(value); }

Vector4 GetActive(SceneObject& object) { return Vector4(object.IsActiveSelf()); }
// A blend between off and on passes through fractions; the object switches once the value is above
// one half.
void SetActive(SceneObject& object, const Vector4& value) { object.SetActive(value.x > 0.5f); }

Vector4 GetAlpha(SceneObject& object) {
  const auto* group = object.GetComponent<CanvasGroup>();
  return Vector4(group ? group->alpha : 1);
}
// Reading treats a missing CanvasGroup as opaque and adds nothing; only writing creates one. The
// animator skips writes that change nothing, so an object that stays at 1 in all components gets
// no group.
void SetAlpha(SceneObject& object, const Vector4& value) {
  object.GetOrAddComponent<CanvasGroup>()->alpha = value.x;
}

// A property of a component; without the component there is nothing to change.
template <class T, auto get, auto set>
constexpr AnimatedProperty PropertyOf(const char* name, Mode mode) {
  // `get` and `set` are template arguments so that the lambdas capture nothing and convert to the
  // plain function pointers of the table. The component is looked up on every call, so it may come
  // and go.
  return {name, mode,
          [](SceneObject& object) {
            const T* component = object.GetComponent<T>();
            return component ? Vector4(get(*component)) : Vector4(0);
          },
          [](SceneObject& object, const Vector4& value) {
            if (T* component = object.GetComponent<T>()) set(*component, value);
          }};
}

// Under Multiply the two zeros stay zero whatever the keys hold.
Vector4 GetSize(const RectTransform& rect) { return {rect.SizeDelta(), 0, 0}; }
void SetSize(RectTransform& rect, const Vector4& value) { rect.SetSizeDelta(value); }
Color GetColor(const Graphic& graphic) { return graphic.GetColor(); }
void SetColor(Graphic& graphic, const Color& value) { graphic.SetColor(value); }
float GetFill(const Image& image) { return image.FillAmount(); }
void SetFill(Image& image, const Vector4& value) { image.SetFillAmount(value.x); }
float GetFieldOfView(const Camera& camera) { return camera.fieldOfView; }
void SetFieldOfView(Camera& camera, const Vector4& value) { camera.fieldOfView = value.x; }

// With a rest of 2 and a key of 1.5, Add gives 3.5, Multiply gives 3 and Replace gives 1.5.
// Rotation adds through `Turned` instead.
constexpr AnimatedProperty kProperties[] = {
    {"position", Mode::Add, GetPosition, SetPosition},
    {"rotation", Mode::Add, GetRotation, SetRotation, Turned},
    {"scale", Mode::Multiply, GetScale, SetScale},
    {"alpha", Mode::Replace, GetAlpha, SetAlpha},
    {"active", Mode::Replace, GetActive, SetActive},
    PropertyOf<RectTransform, GetSize, SetSize>("size", Mode::Multiply),
    PropertyOf<Graphic, GetColor, SetColor>("color", Mode::Replace),
    PropertyOf<Image, GetFill, SetFill>("fill", Mode::Replace),
    PropertyOf<Camera, GetFieldOfView, SetFieldOfView>("fieldOfView", Mode::Replace),
};

}  // namespace

// The result points into the static table, so it stays valid, and equal names give equal pointers.
// The animator relies on that when it compares properties by address.
const AnimatedProperty* AnimatedProperty::Find(std::string_view name) {
  for (const AnimatedProperty& property : kProperties) {
    if (name == property.name) return &property;
  }
  return nullptr;
}

}  // namespace tg
