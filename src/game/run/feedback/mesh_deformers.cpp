/*
 * Feeds the shader that squashes and stretches a mesh. ColliderDeformer passes each contact to the
 * SimpleMeshDeformers below the body, and these ease squash and flight influence over time and
 * write them to their renderer's materials. The easing advances only when called, so the body has
 * to report contact, or its absence, every frame.
 */
#include "game/run/feedback/mesh_deformers.h"

#include "engine/render/mesh_renderer.h"

namespace tg {
namespace {

constexpr float kSettledSquish = 0.01f;
constexpr float kFlyBlendRate = 2;

}  // namespace

REGISTER_COMPONENT(SimpleMeshDeformer);
REGISTER_COMPONENT(ColliderDeformer);

void SimpleMeshDeformer::Describe(Fields& fields) {
  FIELD(falloff);
  FIELD(fixFalloff);
  FIELD(lerpSpeed);
  FIELD(curve);
  FIELD(dontDeform);
}

void SimpleMeshDeformer::OnEnabled() {
  rend = GetComponent<MeshRenderer>();
  uniformScale = Object()->LocalScale().x;
  // Overwrites the fields themselves, so a component enabled with dontDeform loses its configured
  // falloffs.
  if (dontDeform) falloff = fixFalloff = 0;
  Write("_Falloff", falloff);
  Write("_fixFalloff", fixFalloff);
}

void SimpleMeshDeformer::ModifySquish(float targetSquish) {
  squishTime += Time::Delta() * lerpSpeed;
  // A new target starts from the squash reached so far, so a change halfway does not jump back.
  if (std::exchange(lastSquish, targetSquish) != targetSquish) {
    previousSquish = squishPower;
    squishTime = 0;
  } else if (squishTime >= 1 && std::abs(squishPower - targetSquish) < kSettledSquish) {
    // Once settled, both ends of the blend are equal, so restarting the curve no longer moves the
    // value.
    previousSquish = targetSquish;
    squishTime = 0;
  }
  // Not clamped: the curve may overshoot.
  squishPower = glm::mix(previousSquish, targetSquish, curve.Evaluate(squishTime)) / uniformScale;
  Write("_SquishPower", squishPower);
}

void SimpleMeshDeformer::AddDeformingForce(Vector3 point, Vector3 hitNormal) {
  lastHitNorm = hitNormal;
  // The point is kept in the object's space but the normal in the world's. WriteContact converts
  // the normal anew each time, so the dent keeps facing the surface while the object turns, even
  // as ClearSquish eases it out.
  lastHitPoint = Object()->InverseTransformPoint(point);
  WriteContact();
}

void SimpleMeshDeformer::WriteContact() const {
  Write("_HitNormal", {Normalized(Object()->InverseTransformDirection(lastHitNorm)), 0});
  Write("_HitPoint", {lastHitPoint, 0});
}

void SimpleMeshDeformer::SetFlyStatus(bool flying, float rotation) {
  // Covers a share of the remaining distance each call: at a lerpSpeed of 1, a frame of 0.02
  // seconds closes 4 percent. The rotation is written as given.
  flyInfluence =
      Lerp(flyInfluence, flying ? 1.0f : 0.0f, kFlyBlendRate * Time::Delta() * lerpSpeed);
  Write("_FlyInfluence", flyInfluence);
  Write("_DirectionRotation", rotation);
}

void SimpleMeshDeformer::Write(std::string_view parameter, const Vector4& value) const {
  if (!rend) return;
  for (Material* material : rend->Materials()) material->SetVector(parameter, value);
}

void ColliderDeformer::OnCreated() {
  // The list is made once, inactive children included; deformers added later are not found.
  const auto found = Object()->GetComponentsInChildren<SimpleMeshDeformer>(Inactive::Include);
  deformers.assign(found.begin(), found.end());
}

void ColliderDeformer::SendColl(float force, Vector3 point, Vector3 norm) {
  for (SimpleMeshDeformer* deformer : deformers) {
    deformer->ModifySquish(Clamp01(force));
    deformer->AddDeformingForce(point, norm);
  }
}

void ColliderDeformer::ClearSquish() {
  for (SimpleMeshDeformer* deformer : deformers) {
    deformer->ModifySquish(0);
    deformer->ClearSquish();
  }
}

void ColliderDeformer::SetFlyStatus(bool flying, float rotation) {
  for (SimpleMeshDeformer* deformer : deformers) deformer->SetFlyStatus(flying, rotation);
}

}  // namespace tg
