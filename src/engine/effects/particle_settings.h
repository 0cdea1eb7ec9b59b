// What an author says about a particle system (docs/effects.md), and one live particle.
#pragma once

#include "engine/effects/animation_curve.h"
#include "engine/render/held.h"

namespace tg {

class Material;
class RandomStream;
class Sprite;

// Authored as one number, or as [from, to] for a random one.
struct FloatRange {
  float from = 0;
  float to = 0;

  float Draw(RandomStream& chance) const;
};

void ReadValue(Fields& fields, const Node& node, FloatRange& range);

// Circle lies in the local x-y plane, as a canvas does, and Ring in the x-z plane; both throw
// outwards, as Sphere does. Cone, Box and Line (along x) throw along `direction`.
enum class EmitterShape { Sphere, Cone, Circle, Ring, Box, Line };

// Velocity turns the picture's top along the movement; Flat lies in the emitter's x-z plane and
// Forward in its x-y plane.
enum class ParticleFacing { Camera, Velocity, Flat, Forward };

// Lengths are in the emitter's own units: metres in the world, reference pixels on a canvas.
struct ParticleSettings {
  void Describe(Fields& fields);

  bool playOnStart = true;  // Whenever the object becomes active.
  bool loop = false;
  bool prewarm = false;
  bool destroyWhenDone = false;
  bool worldSpace = true;  // Otherwise particles move with the emitter.
  float delay = 0;
  float duration = 1;
  int burst = 0;           // At the start of each `duration`.
  float rate = 0;          // Per second.
  float ratePerMetre = 0;  // That the emitter moves.
  int maxParticles = 1000;

  EmitterShape shape = EmitterShape::Sphere;
  float radius = 0;
  float angle = 0;  // Degrees by which a particle may stray from its direction.
  Vector3 shapeScale{1};
  Vector3 direction = kUp;

  FloatRange life{1, 1};
  FloatRange speed;
  FloatRange size{1, 1};
  FloatRange rotation;        // Degrees.
  FloatRange spin;            // Degrees per second.
  std::vector<Color> color;   // A random blend of two, or one picked of more.
  Vector3 velocity{0};        // Added to every start velocity.
  float inheritVelocity = 0;  // The share of the emitter's.
  float gravity = 0;          // Downwards.
  float drag = 0;             // Per second.
  float flutter = 0;          // The speed of a leaf-like sway.
  float tumble = 0;           // Flips per second.

  Keyframes sizeOverLife;
  Keyframes alphaOverLife;
  Keyframes colorOverLife;

  const Sprite* sprite = nullptr;
  Held<Material> material;
  ParticleFacing facing = ParticleFacing::Camera;
  float aspect = 1;   // Height over width.
  float stretch = 0;  // Seconds of movement added to the height.
  int sortingOrder = 0;
};

// Position and velocity are in the system's simulation space.
struct Particle {
  Vector3 position{0};
  Vector3 velocity{0};
  float remainingLifetime = 0;  // Set it to 0 to remove the particle.
  float startLifetime = 0;
  float size = 1;
  float rotation = 0;
  float spin = 0;
  float phase = 0;  // Radians; keeps particles from swaying in step.
  Color color{1};

  float Age() const { return startLifetime - remainingLifetime; }
};

}  // namespace tg
