#include "game/run/feedback/scrap_particle.h"

#include "engine/effects/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/canvas_extensions.h"

namespace tg {

REGISTER_COMPONENT(ScrapParticle);

void ScrapParticle::Describe(Fields& fields) { REQUIRED_FIELD(parentCanvas); }

void ScrapParticle::OnCreated() {
  instance = this;
  rectangle = GetComponent<RectTransform>();
  pSystem = GetComponent<ParticleSystem>();
}

// The emitter moves first, or each particle would start where the coin before was taken.
void ScrapParticle::SpawnScrapVFX(Vector3 collectPosition) {
  if (!instance) return LogWarning("Failed to create scrap particle instance");
  instance->rectangle->SetAnchoredPosition(
      CanvasExtensions::WorldToCanvas(instance->parentCanvas, collectPosition));
  instance->pSystem->Emit(1);
}

}  // namespace tg
