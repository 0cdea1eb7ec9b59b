/*
 * Turns a placed part into many. Each pattern lays out a list of matrices, and Multiply replaces
 * the surface with one copy for each. The patterns build on one another in the order Repeat reads
 * them: a row of 3 and a ring of 4 give 12 copies. Patterns with chance in them roll their own
 * Dice from the part's seed, so the order and number of rolls decide the result.
 */
#include "bake/models/noise.h"
#include "bake/models/ray_tree.h"
#include "bake/models/recipe.h"

namespace tg {
namespace {

using Placements = std::vector<Matrix4>;

Matrix4 MovedTo(const Vector3& position) { return Compose(position, {}, Vector3(1)); }

struct Ring {
  int count = 1;
  float radius = 0;
  float arc = 360;
  RecipeAxis axis = RecipeAxis::y;

  void Describe(Fields& fields) {
    REQUIRED_FIELD(count);
    FIELD(radius);
    FIELD(arc);
    FIELD(axis);
  }

  Placements Lay(const Part&) const {
    Vector3 about(0);
    // The remainder keeps the index within the vector for the two names of RecipeAxis that follow
    // x, y and z.
    about[static_cast<int>(axis) % 3] = 1;
    const Vector3 outward = axis == RecipeAxis::y ? kForward : kUp;
    Placements placements;
    for (int i = 0; i < count; ++i) {
      // A full circle divides by the count, as the last copy would otherwise land on the first: 4
      // copies stand at 0, 90, 180 and 270. An open arc has copies at both ends and is centred: 3
      // over 90 degrees stand at -45, 0 and 45.
      const float share = arc >= 360 ? 1.0f * i / count : i / std::max(count - 1.0f, 1.0f) - 0.5f;
      // Moved out first and turned after, so the copies turn with the ring.
      placements.push_back(glm::mat4_cast(AngleAxis(arc * share, about)) *
                           MovedTo(outward * radius));
    }
    return placements;
  }
};

struct Grid {
  Vector3 count{1};
  Vector3 step{1};

  void Describe(Fields& fields) {
    REQUIRED_FIELD(count);
    REQUIRED_FIELD(step);
  }

  Placements Lay(const Part&) const {
    const glm::ivec3 n(count);
    Placements placements;
    for (int i = 0; i < n.x * n.y * n.z; ++i) {
      // x runs fastest, then y, then z; tints follow this order.
      const Vector3 cell(i % n.x, i / n.x % n.y, i / (n.x * n.y));
      // Centres the grid on the part's own place: 3 cells with a step of 2 lie at -2, 0 and 2.
      placements.push_back(MovedTo((cell - (count - 1.0f) / 2.0f) * step));
    }
    return placements;
  }
};

struct Row {
  int count = 1;
  Vector3 step{0};
  Vector3 turn{0};
  float grow = 1;

  void Describe(Fields& fields) {
    REQUIRED_FIELD(count);
    FIELD(step);
    FIELD(turn);
    FIELD(grow);
  }

  Placements Lay(const Part&) const {
    Placements placements;
    for (float i = 0; i < count; ++i) {
      // The first copy is the part unchanged. Only the size grows by powers, not the gaps: with
      // grow = 0.5 the scales are 1, 0.5 and 0.25 at equal steps.
      placements.push_back(Compose(step * i, Euler(turn * i), Vector3(std::pow(grow, i))));
    }
    return placements;
  }
};

struct Scatter {
  int count = 1;
  Vector3 area{0};
  Vector2 radius{0};  // Inner and outer; one number fills a disc.
  Vector2 scale{1};
  float tilt = 0;
  bool drop = false;  // On to the top of the earlier parts.

  void Describe(Fields& fields) {
    REQUIRED_FIELD(count);
    FIELD(area);
    FIELD(radius);
    if (fields.Source()["radius"].IsScalar()) radius.x = 0;
    FIELD(scale);
    FIELD(tilt);
    FIELD(drop);
  }

  Placements Lay(const Part& part) const {
    const Surface nothing;
    // Without `drop` the tree is empty, no ray hits, and the copy stays at the position rolled.
    const RayTree ground(drop ? part.earlier : nothing);
    Dice dice(part.Seed());
    Placements placements;
    for (int i = 0; i < count; ++i) {
      // Values in braces are evaluated from left to right. As arguments of a function call the
      // rolls could come in another order with another compiler.
      const Vector3 within{dice.Between(-1, 1), dice.Between(-1, 1), dice.Between(-1, 1)};
      const Quaternion bearing = Euler(0, dice.Between(0, 360), 0);
      Vector3 position = within * area / 2.0f;
      // The roll is between the squares of the radii, so copies are spread evenly by area and
      // don't crowd the middle: half way from 0 to 1 gives 0.71.
      position += bearing * kForward * std::sqrt(dice.Between(radius * radius));
      const auto hit = ground.Cast(position + kUp * 1000.0f, -kUp, kInfinity);
      // A miss leaves fewer copies than `count`. It also skips the rolls for turn and scale, so
      // the copies after it change.
      if (drop && !hit) continue;
      const Vector3 turn{dice.Between(-tilt, tilt), dice.Between(0, 360), 0};
      placements.push_back(
          Compose(hit ? hit->point : position, Euler(turn), Vector3(dice.Between(scale))));
    }
    return placements;
  }
};

// Evenly over the earlier parts, with the copy's y standing out from them and its z pointing down.
struct Cover {
  int count = 1;
  float above = -kInfinity;
  float below = kInfinity;
  float clearFront = 0;  // Degrees about -z that stay free.
  Vector2 scale{1};

  void Describe(Fields& fields) {
    REQUIRED_FIELD(count);
    FIELD(above);
    FIELD(below);
    FIELD(clearFront);
    FIELD(scale);
  }

  Placements Lay(const Part& part) const {
    const Bounds box = part.earlier.GetBounds();
    const float reach = glm::length(box.Size());
    const RayTree tree(part.earlier);
    Dice dice(part.Seed());
    Placements placements;
    for (int i = 0; i < count; ++i) {
      // Directions are spread over the whole ball first and filtered after, so narrowing the
      // limits removes copies without moving the others, though their rolled scales may change.
      const Vector3 outward = EvenDirection(i, count);
      const auto hit = tree.Cast(box.Center() + outward * reach, -outward, reach);
      if (!hit || hit->point.y < above || hit->point.y > below) continue;
      if (AngleBetween(outward, -kForward) < clearFront) continue;
      placements.push_back(Compose(hit->point, LookRotation(hit->normal) * Euler(90, 0, 0),
                                   Vector3(dice.Between(scale))));
    }
    return placements;
  }
};

// Each is [x, y, z], which may go on with a scale and a turn about y.
Placements LayCopies(const std::vector<std::vector<float>>& copies) {
  Placements placements;
  for (const std::vector<float>& given : copies) {
    // What a copy leaves out keeps these values, and numbers past the fifth are ignored: [1, 2, 3,
    // 0.5] has scale 0.5 and no turn.
    std::array values{0.f, 0.f, 0.f, 1.f, 0.f};
    std::copy_n(given.begin(), std::min(given.size(), values.size()), values.begin());
    const auto [x, y, z, scale, turn] = values;
    placements.push_back(Compose({x, y, z}, Euler(0, turn, 0), Vector3(scale)));
  }
  return placements;
}

// The part itself is not kept besides its copies, so an empty list leaves nothing. Tints multiply
// the paint and start over when they run out.
void Multiply(Part& part, const Placements& placements, const std::vector<Color>& tints) {
  Surface all;
  for (size_t i = 0; i < placements.size(); ++i) {
    Surface copy = part.surface.Transformed(placements[i]);
    if (!tints.empty()) {
      copy.ForEachCorner([&](Corner& corner) { corner.color *= tints[i % tints.size()]; });
    }
    all.Append(copy);
  }
  part.surface = std::move(all);
}

}  // namespace

void Repeat(Part& part) {
  auto tints = part.Get("tints", std::vector<Color>());
  const auto repeatBy = [&](const auto& pattern) {
    // The first pattern present takes the tints and leaves an empty list, so later patterns repeat
    // the tinted group as it is.
    if (pattern) Multiply(part, pattern->Lay(part), std::exchange(tints, {}));
  };
  repeatBy(part.Get<Row>("row"));
  repeatBy(part.Get<Ring>("ring"));
  repeatBy(part.Get<Grid>("grid"));
  repeatBy(part.Get<Scatter>("scatter"));
  repeatBy(part.Get<Cover>("cover"));
  if (const auto copies = part.Get<std::vector<std::vector<float>>>("copies")) {
    Multiply(part, LayCopies(*copies), tints);
  }
  for (RecipeAxis axis : part.Get("mirror", std::vector<RecipeAxis>())) {
    Vector3 flip(1);
    // Each axis mirrors all there is by then, so two axes give four copies and three give eight.
    flip[static_cast<int>(axis) % 3] = -1;
    part.surface.Append(part.surface.Transformed(Compose(Vector3(0), {}, flip)));
  }
}

}  // namespace tg
