// Emits and moves particles, in the world or on a canvas. An idle system costs nothing.
#pragma once

#include <span>

#include "engine/effects/effect.h"
#include "engine/effects/particle_settings.h"
#include "engine/render/draw_list.h"

namespace tg {

class ParticleSystem : public Effect, public DrawSource {
 public:
  void Describe(Fields& fields) override;
  void OnEnabled() override;
  void OnDisabled() override;
  void Draw(DrawList& list) override;

  // These four act on the systems of the object's descendants too.
  // Emits from time 0; live particles stay. A looping system that is playing just goes on.
  void Play();
  // Ends the emission; live particles run their course.
  void Stop();
  void Clear();
  // From Play until Stop, or until the emission has ended and the last particle is gone.
  bool IsPlaying() const;
  // For every frame: it neither restarts a system that plays nor stops one twice.
  void SetPlaying(bool playing) {
    if (IsPlaying() != playing) playing ? Play() : Stop();
  }

  // At once, whether playing or not.
  void Emit(int count);
  // Code may steer them. Those whose remaining lifetime is 0 go in the next animation phase.
  std::span<Particle> Particles() { return particles; }
  std::span<const Particle> Particles() const { return particles; }
  int ParticleCount() const { return static_cast<int>(particles.size()); }

  // Change any of them at any time: `settings.rate`, `.duration`, `.color`, `.sprite`...
  ParticleSettings settings;

 private:
  std::vector<ParticleSystem*> Family() const;
  void Begin();
  bool Advance(float seconds) override;
  void Show();
  void Simulate(float seconds);
  void Move(float seconds);
  void EmitDue(float seconds);
  void Spawn(const Vector3& emitterPosition, float age);
  // The size of one authored unit in simulation space.
  float Unit() const;

  std::vector<Particle> particles;
  Ref<Component> canvasGraphic;
  Vector3 lastPosition{0};
  Vector3 emitterVelocity{0};
  float time = 0;
  float owedParticles = 0;
  bool isPlaying = false;
  bool isEmitting = false;
  bool isBurstDue = false;
  bool hasLastPosition = false;
};

}  // namespace tg
