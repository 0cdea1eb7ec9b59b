/*
 * Plants one scenery rule at a time on both sides of the track, either as an unbroken row or as
 * single plants at random spots. A spot has to be dry, clear of the circles already taken and to
 * the rule's liking. Single plants add their own circles, so the rules planted first get the first
 * choice of ground. The shadows collect along the way and are meant to be read after the last
 * rule.
 */
#include "game/level/track/scenery_planter.h"

#include "game/level/biome_art_kit.h"
#include "game/level/track/track_shape.h"

namespace tg {
namespace {

// Spots tried for a single plant before it is given up.
constexpr int kAttempts = 8;
constexpr float kThicketSize = 26;
constexpr float kThickestAbove = 0.62f;  // Of the noise that marks thickets.
constexpr float kTrailMargin = 0.7f;
constexpr Vector2 kFacingAngles{25, 65};
constexpr Vector2 kShadowDrift{0.22f, 0.2f};  // Away from the sun, as a share of the radius.

}  // namespace

// The random stream starts from the shape's seed, so the same rules and choices in the same order
// give the same scenery.
SceneryPlanter::SceneryPlanter(const TrackShape& shape, SceneObject& parent, Circles taken,
                               Circles shadows)
    : shape(shape),
      parent(parent),
      taken(std::move(taken)),
      shadows(std::move(shadows)),
      random(shape.seed) {}

void SceneryPlanter::Plant(const SceneryRule& rule, Choices choices) {
  for (int side : {-1, 1}) {
    if (rule.row) {
      PlantRow(rule, choices, side);
      continue;
    }
    // The random share rounds the count up or down by chance, so the average is right: 30 m at a
    // spacing of 8 is 3.75, which gives 4 three times out of four and otherwise 3.
    for (int left = shape.length / rule.spacing + random.Value(); left > 0; --left) {
      PlantOne(rule, choices, side);
    }
  }
}

void SceneryPlanter::PlantRow(const SceneryRule& rule, Choices choices, int side) {
  const auto spotAt = [&](float z) { return Vector2(side * (shape.Rim(z) + rule.band.x), z); };
  for (float z = 0; z < shape.length; z += rule.spacing) {
    const Vector2 near = spotAt(z);
    const Vector2 far = spotAt(z + rule.spacing);
    // A piece that starts on taken ground, or has either end in the wet, is left out, and the row
    // has a gap there.
    if (!IsFree(near, 0) || shape.Wetness(far.x, far.y) > 0) continue;
    const Vector3 start = shape.Place({near.x, 0, near.y});
    const Vector3 span = shape.Place({far.x, 0, far.y}) - start;
    if (rule.lean) {
      // Stretched along the row to reach the next piece: with a spacing of 2 m and a slope that
      // makes the span 2.2 m, the scale is 1.1.
      Put(choices, start, LookRotation(span), {1, 1, glm::length(span) / rule.spacing});
    } else {
      Put(choices, start, Euler(0, side < 0 ? 180 : 0, 0), Vector3(rule.size.x));
    }
  }
}

void SceneryPlanter::PlantOne(const SceneryRule& rule, Choices choices, int side) {
  // Drawn once for all attempts, so a large plant is not swapped for a smaller one that would fit
  // more easily.
  const float size = random.Range(rule.size.x, rule.size.y);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const float z = random.Range(0.f, shape.length);
    const Vector2 spot{side * (shape.Rim(z) + random.Range(rule.band.x, rule.band.y)), z};
    if (!IsFree(spot, rule.room * size) || !Suits(rule, spot)) continue;

    const float heading = rule.facing ? side * random.Range(kFacingAngles.x, kFacingAngles.y)
                                      : random.Range(0.f, 360.f);
    // The heading is applied first, about the plant's own upright axis, and the tilt then lays
    // that axis along the ground's normal.
    const Quaternion tilt = rule.lean ? FromToRotation(kUp, shape.Normal(spot.x, z)) : Quaternion();
    Put(choices, shape.Place({spot.x, 0, z}), tilt * Euler(0, heading, 0), Vector3(size));
    // A rule without room leaves no circle, so later plants may stand close to or on this one.
    if (rule.room > 0) taken.emplace_back(spot, rule.room * size);
    if (const float radius = rule.shadow * size; radius > 0) {
      shadows.emplace_back(spot + kShadowDrift * radius, radius);
    }
    return;
  }
}

bool SceneryPlanter::IsFree(const Vector2& spot, float room) const {
  // Two circles may touch but not overlap: a room of 1 beside a circle of radius 2 needs 3 between
  // the centres.
  return shape.Wetness(spot.x, spot.y) == 0 &&
         std::ranges::none_of(taken, [&](const Vector3& circle) {
           return glm::distance(spot, Vector2(circle)) < room + circle.z;
         });
}

bool SceneryPlanter::Suits(const SceneryRule& rule, const Vector2& spot) const {
  const float fromTrail = std::abs(spot.x - shape.TrailCenter(spot.y));
  // Each type reads the noise 100 further along, so that different types do not all thicken in the
  // same places.
  const float thicket =
      shape.Mottle(spot.x + 100 * static_cast<int>(rule.type), spot.y, kThicketSize);
  const float slope = AngleBetween(shape.Normal(spot.x, spot.y), kUp);
  // A clumping of 0 asks nothing of the noise above 0, while 1 lets the rule grow only where it
  // reaches 0.62.
  return fromTrail > shape.TrailHalfWidth(spot.y) + kTrailMargin &&
         thicket >= rule.clumping * kThickestAbove && slope >= rule.gentlest &&
         slope <= rule.steepest;
}

void SceneryPlanter::Put(Choices choices, const Vector3& position, const Quaternion& rotation,
                         const Vector3& scale) {
  // The list must not be empty, since an index is drawn from it. A null entry is allowed and
  // plants nothing.
  const Template* choice = choices[random.Range(0, static_cast<int>(choices.size()))];
  if (!choice) return;
  SceneObject* object = Instantiate(choice, &parent);
  object->SetLocalPosition(position);
  object->SetLocalRotation(rotation);
  object->SetLocalScale(scale);
}

}  // namespace tg
