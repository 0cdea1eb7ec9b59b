// Turns particles into quads, for a camera or for a canvas.
#pragma once

#include "engine/ui/graphic.h"

namespace tg {

class ParticleSystem;

// Adds the system's particles to `batch` and that to `list`. The viewer looks along +z of
// `viewRotation`, from `eye` if it has perspective.
void DrawParticles(const ParticleSystem& system, DrawList& list, Batch batch, const Color& tint,
                   const Quaternion& viewRotation, std::optional<Vector3> eye);

// Gives a system below a canvas its place in the drawing order. The system makes it, as its child.
class ParticleGraphic : public Graphic {
 public:
  explicit ParticleGraphic(const ParticleSystem* system) : system(system) {}

  void Submit(DrawList& list, const Inherited& inherited, const Vector3& sortPoint) override;

 private:
  void Build(GraphicMesh&) override {}

  Ref<const ParticleSystem> system;
};

}  // namespace tg
