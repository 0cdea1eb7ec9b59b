#include "engine/effects/animation_clip.h"
#include "engine/effects/particle_system.h"

namespace tg {
namespace {

using Mode = AnimatedProperty::Mode;

Vector4 Packed(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
Quaternion Unpacked(const Vector4& v) { return {v.w, v.x, v.y, v.z}; }

Vector4 GetPosition(SceneObject& object) { return {object.LocalPosition(), 0}; }
void SetPosition(SceneObject& object, const Vector4& value) { object.SetLocalPosition(value); }

Vector4 GetRotation(SceneObject& object) { return Packed(object.LocalRotation()); }
void SetRotation(SceneObject& object, const Vector4& value) {
  object.SetLocalRotation(Unpacked(value));
}
Vector4 Turned(const Vector4& rest, const Vector4& degrees) {
  return Packed(Unpacked(rest) * Euler(Vector3(degrees)));
}

Vector4 GetScale(SceneObject& object) { return {object.LocalScale(), 1}; }
void SetScale(SceneObject& object, const Vector4& value) { object.SetLocalScale(value); }

Vector4 GetActive(SceneObject& object) { return Vector4(object.IsActiveSelf()); }
void SetActive(SceneObject& object, const Vector4& value) { object.SetActive(value.x > 0.5f); }

// PENDING: graphics
Vector4 GetNothing(SceneObject&) { return kWhite; }
void SetNothing(SceneObject&, const Vector4&) {}

const AnimatedProperty kProperties[] = {
    {"position", Mode::Add, GetPosition, SetPosition},
    {"rotation", Mode::Add, GetRotation, SetRotation, Turned},
    {"scale", Mode::Multiply, GetScale, SetScale},
    {"alpha", Mode::Replace, GetNothing, SetNothing},
    {"color", Mode::Replace, GetNothing, SetNothing},
    {"active", Mode::Replace, GetActive, SetActive},
};

}  // namespace

const AnimatedProperty* AnimatedProperty::Find(std::string_view name) {
  for (const AnimatedProperty& property : kProperties) {
    if (name == property.name) return &property;
  }
  return nullptr;
}

}  // namespace tg
