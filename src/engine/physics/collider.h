// The shapes that bodies hit, rays find and triggers are made of. A collider belongs to the nearest
// Rigidbody at or above its object, and is scenery if there is none. It follows its transform,
// scale included, and takes its object's layer whenever it is enabled or moved.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class Rigidbody;
namespace physics {
class Shape;
}

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  // A trigger stops nothing. It reports the bodies that pass through it, however fast, to the
  // components on both sides. No exit is reported when either side is switched off.
  bool IsTrigger() const { return isTrigger; }
  void SetTrigger(bool trigger);

  Rigidbody* GetRigidbody() const;
  // In the world; empty for a mesh collider without a mesh.
  Bounds GetBounds() const;

  void Describe(Fields& fields) override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnTransformChanged() override;
  void OnParentChanged() override;

 protected:
  // False if there is nothing to collide with.
  virtual bool MakeShape(physics::Shape& shape) const = 0;
  void MarkChanged();

 private:
  friend class Physics;
  friend class Rigidbody;

  void Enqueue();
  void Sync();

  std::unique_ptr<physics::Shape> shape;
  bool isTrigger = false;
  float friction = 1;
  float bounciness = 0;
  bool isQueued = false;
  bool hasChanged = true;
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, const Vector3& center = {})
      : radius(radius), center(center) {}

  float Radius() const { return radius; }
  void Describe(Fields& fields) override;

 private:
  bool MakeShape(physics::Shape& shape) const override;

  float radius;
  Vector3 center;
};

// On a moving body its edges and corners are rounded.
class BoxCollider : public Collider {
 public:
  explicit BoxCollider(const Vector3& size = Vector3(1), const Vector3& center = {})
      : size(size), center(center) {}

  const Vector3& Size() const { return size; }
  const Vector3& Center() const { return center; }
  void Describe(Fields& fields) override;

 private:
  bool MakeShape(physics::Shape& shape) const override;

  Vector3 size;
  Vector3 center;
};

}  // namespace tg
