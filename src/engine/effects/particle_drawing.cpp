/*
 * Turns the living particles of a system into one batch of coloured quads. The system's facing
 * gives a common plane, which each particle then turns, stretches and scales for itself, with
 * curves read at the lived part of its life. The interface graphic goes the same way, but with its
 * canvas as the view and without an eye point.
 */
#include "engine/effects/particle_drawing.h"

#include "engine/effects/particle_system.h"
#include "engine/text/sprite.h"
#include "engine/ui/canvas.h"

namespace tg {
namespace {

// A tumbling particle never turns quite edge-on, where it would flicker.
constexpr float kThinnest = 0.15f;

// Half the width and half the height of a quad.
struct QuadAxes {
  Vector3 right;
  Vector3 up;
};

// Flat quads lie in the emitter's right and forward plane. The default faces the view, and also
// serves velocity quads that have no visible movement.
QuadAxes PlaneOf(const ParticleSystem& system, const Quaternion& viewRotation) {
  const SceneObject& emitter = *system.Object();
  switch (system.settings.facing) {
    case ParticleFacing::Flat:
      return {emitter.Right(), emitter.Forward()};
    case ParticleFacing::Forward:
      return {emitter.Right(), emitter.Up()};
    default:
      return {viewRotation * kRight, viewRotation * kUp};
  }
}

QuadAxes Turned(const QuadAxes& plane, float degrees) {
  const float sine = std::sin(degrees * kDegreesToRadians);
  const float cosine = std::cos(degrees * kDegreesToRadians);
  // At 90 degrees right becomes up, and up becomes the opposite of right.
  return {plane.right * cosine + plane.up * sine, plane.up * cosine - plane.right * sine};
}

// `seenSpeed` becomes the part of the speed that crosses the line of sight.
QuadAxes AlongMovement(const QuadAxes& plane, const Vector3& velocity, const Vector3& sight,
                       float& seenSpeed) {
  // `sight` must have unit length for this to remove exactly the part along it.
  const Vector3 across = velocity - sight * glm::dot(velocity, sight);
  seenSpeed = glm::length(across);
  // Movement straight along the line of sight has no direction on screen, and dividing by its
  // length would fail.
  if (IsZero(across)) return plane;
  return {glm::cross(across / seenSpeed, sight), across / seenSpeed};
}

void AddQuad(std::vector<BatchVertex>& vertices, const Vector3& centre, const QuadAxes& axes,
             const Rect& uv, const Color& color) {
  for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
    // Maps corners from 0..1 to -1..1, as the axes are half sizes measured from the centre.
    const Vector2 side = corner * 2.f - 1.f;
    vertices.push_back(
        {centre + axes.right * side.x + axes.up * side.y, glm::mix(uv.min, uv.max, corner), color});
  }
}

}  // namespace

void DrawParticles(const ParticleSystem& system, DrawList& list, Batch batch, const Color& tint,
                   const Quaternion& viewRotation, std::optional<Vector3> eye) {
  const ParticleSettings& settings = system.settings;
  // Particles in world space are already placed, so the emitter's scale doesn't touch them.
  const Matrix4 toWorld = settings.worldSpace ? Matrix4(1) : system.Object()->WorldMatrix();
  // The emitter's scale along x alone decides the size of the quads.
  const float unit = glm::length(Vector3(toWorld[0]));
  const QuadAxes plane = PlaneOf(system, viewRotation);
  const Rect uv = settings.sprite ? settings.sprite->Uv() : Rect{{0, 0}, {1, 1}};

  // Kept between calls to reuse its memory, so two calls must not overlap.
  static std::vector<BatchVertex> vertices;
  vertices.clear();
  for (const Particle& particle : system.Particles()) {
    if (particle.remainingLifetime <= 0) continue;
    const float lived = particle.Age() / particle.startLifetime;
    const Vector3 centre = toWorld * Vector4(particle.position, 1);
    const float size = particle.size * unit * settings.sizeOverLife.Evaluate(lived).x;
    float seenSpeed = 0;
    QuadAxes axes =
        settings.facing != ParticleFacing::Velocity
            ? Turned(plane, particle.rotation)
            : AlongMovement(plane, toWorld * Vector4(particle.velocity, 0),
                            eye ? Normalized(centre - *eye) : viewRotation * kForward, seenSpeed);
    // `tumble` counts turns per second: at 0.5 a full turn takes two seconds. The phase sets
    // particles apart.
    const float flip = std::cos(particle.phase + particle.Age() * settings.tumble * 2 * kPi);
    // The turn is only suggested by narrowing the width.
    axes.right *= size / 2 * (settings.tumble > 0 ? std::max(std::abs(flip), kThinnest) : 1);
    // `seenSpeed` stays 0 unless the quads follow velocity. Size 0.2, aspect 1, speed 5 and
    // stretch 0.1 give a half height of 0.35.
    axes.up *= (size * settings.aspect + seenSpeed * settings.stretch) / 2;
    Color color = particle.color * tint * settings.colorOverLife.Evaluate(lived);
    color.a *= settings.alphaOverLife.Evaluate(lived).x;
    AddQuad(vertices, centre, axes, uv, color);
  }
  if (vertices.empty()) return;
  batch.vertices = vertices;
  batch.texture = settings.sprite ? settings.sprite->GetTexture() : nullptr;
  batch.material = settings.material;
  list.Add(batch);
}

void ParticleGraphic::Submit(DrawList& list, const Inherited& inherited, const Vector3& sortPoint) {
  if (!system || system->ParticleCount() == 0) return;
  Batch batch{.transform = inherited.nudge,
              .sortingOrder = inherited.sortingOrder + system->settings.sortingOrder,
              .sortPoint = sortPoint};
  if (inherited.clip) batch.clip = Vector4(inherited.clip->min, inherited.clip->max);
  // Without an eye every particle is seen along the canvas's forward direction, as in a parallel
  // view.
  DrawParticles(*system, list, batch, inherited.tint, Canvas::Above(Object())->Object()->Rotation(),
                std::nullopt);
}

}  // namespace tg
