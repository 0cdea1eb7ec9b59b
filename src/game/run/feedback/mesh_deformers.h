// The fruit's squash against ground and walls and its stretch in flight. The shader deforms; these
// two components ease the values that it reads.
#pragma once

#include "engine/effects/animation_curve.h"
#include "engine/scene/component.h"

namespace tg {

class MeshRenderer;

class SimpleMeshDeformer : public Component {
 public:
  // To be called every frame; a new target starts the curve again.
  void ModifySquish(float targetSquish);
  // Both in the world.
  void AddDeformingForce(Vector3 point, Vector3 hitNormal);
  void ClearSquish() { WriteContact(); }
  void SetFlyStatus(bool flying, float rotation);

  void Describe(Fields& fields) override;
  void OnEnabled() override;

 private:
  void WriteContact() const;
  void Write(std::string_view parameter, const Vector4& value) const;
  void Write(std::string_view parameter, float value) const { Write(parameter, {value, 0, 0, 0}); }

  float falloff = 5;
  float fixFalloff = 2;
  float lerpSpeed = 1;  // Curves a second.
  AnimationCurve curve;
  bool dontDeform = false;
  float squishPower = 0;
  float previousSquish = 0;
  float squishTime = 0;
  float lastSquish = 0;
  float uniformScale = 1;
  float flyInfluence = 0;
  Vector3 lastHitNorm{0};   // In the world.
  Vector3 lastHitPoint{0};  // In the object's space.
  Ref<MeshRenderer> rend;
};

// On the body: passes its contacts on to every deformer below it.
class ColliderDeformer : public Component {
 public:
  void SendColl(float force, Vector3 point, Vector3 norm);
  void ClearSquish();
  void SetFlyStatus(bool flying, float rotation);

  void OnCreated() override;

 private:
  std::vector<Ref<SimpleMeshDeformer>> deformers;
};

}  // namespace tg
