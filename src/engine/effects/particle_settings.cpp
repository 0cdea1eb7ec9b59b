/*
 * Names the authored settings of a particle system to a Fields object and draws random values from
 * their ranges.
 */
#include "engine/effects/particle_settings.h"

#include "engine/assets/fields.h"
#include "engine/base/random.h"
#include "engine/render/material.h"
#include "engine/text/sprite.h"

namespace tg {

float FloatRange::Draw(RandomStream& chance) const { return chance.Range(from, to); }

void ReadValue(Fields& fields, const Node& node, FloatRange& range) {
  // The pair is read as a vector, so x becomes `from` and y becomes `to`.
  Vector2 ends{0};
  ReadValue(fields, node, ends);
  range = {ends.x, ends.y};
}

void ParticleSettings::Describe(Fields& fields) {
  FIELD(playOnStart);
  FIELD(loop);
  FIELD(prewarm);
  FIELD(destroyWhenDone);
  FIELD(worldSpace);
  FIELD(delay);
  FIELD(duration);
  FIELD(burst);
  FIELD(rate);
  FIELD(ratePerMetre);
  FIELD(maxParticles);
  FIELD(shape);
  FIELD(radius);
  FIELD(angle);
  FIELD(shapeScale);
  FIELD(direction);
  FIELD(life);
  FIELD(speed);
  FIELD(size);
  FIELD(rotation);
  FIELD(spin);
  FIELD(color);
  FIELD(velocity);
  FIELD(inheritVelocity);
  FIELD(gravity);
  FIELD(drag);
  FIELD(flutter);
  FIELD(tumble);
  FIELD(sizeOverLife);
  FIELD(alphaOverLife);
  FIELD(colorOverLife);
  FIELD(sprite);
  FIELD(material);
  FIELD(facing);
  FIELD(aspect);
  FIELD(stretch);
  FIELD(sortingOrder);
  // EmitDue winds the clock back by one duration per round. With 0 a looping system would never
  // wind back and would fire its burst in every step.
  if (duration <= 0) fields.Error("the duration must be above 0");
}

}  // namespace tg
