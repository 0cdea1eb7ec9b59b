/*
 * Colours a part in a fixed order: gradient, stripes, patches, variation by facet, and spots, each
 * laid over the one before. Stripes and hard patches cut facets along their edges, so they leave
 * more facets for the later steps. Patterns are measured on the corners' rest positions, while
 * spots are laid on the surface as it stands. A field here is a number per corner whose sign tells
 * inside from outside.
 */
#include "bake/models/noise.h"
#include "bake/models/ray_tree.h"
#include "bake/models/recipe.h"

namespace tg {
namespace {

// `around` is a share of a full turn about y: 0.5 at +z, 0.75 at +x, and the jump from 1 to 0 at
// -z. `out` is the distance from the y axis. The others index the vector, so x, y and z must stay
// first in RecipeAxis.
float Along(RecipeAxis axis, Vector3 point) {
  if (axis == RecipeAxis::around) return std::atan2(point.x, point.z) / (2 * kPi) + 0.5f;
  if (axis == RecipeAxis::out) return std::hypot(point.x, point.z);
  return point[static_cast<int>(axis)];
}

Vector2 RangeAlong(Surface& surface, RecipeAxis axis) {
  // The full turn counts even if the surface covers only a piece of it, so colours keep their
  // bearings.
  if (axis == RecipeAxis::around) return {0, 1};
  Vector2 range(kInfinity, -kInfinity);
  surface.ForEachCorner([&](Corner& corner) {
    const float value = Along(axis, corner.rest);
    range = {std::min(range.x, value), std::max(range.y, value)};
  });
  return range;
}

void Fill(Facet& facet, const Color& color) {
  for (Corner& corner : facet.corners) corner.color = color;
}

// Paints where the field is negative. The facets are cut along its edge, so that stays crisp.
void FillInside(Surface& surface, const Surface::Field& field, const Color& color) {
  std::vector<Facet> whole = std::move(surface.facets);
  surface.facets.clear();
  for (Facet& facet : whole) {
    // Cutting interpolates, so the field is carried through it in a spare coordinate.
    const Vector2 uv = facet.corners[0].uv;
    for (Corner& corner : facet.corners) corner.uv.x = field(corner);
    Surface pieces{{facet}};
    pieces.Split([](const Corner& corner) { return corner.uv.x; });
    for (Facet& piece : pieces.facets) {
      const auto& [a, b, c] = piece.corners;
      // Corners on the cut are close to zero, so the sum takes the sign of the corners that lie
      // off it.
      if (a.uv.x + b.uv.x + c.uv.x < 0) Fill(piece, color);
      for (Corner& corner : piece.corners) corner.uv = uv;
    }
    surface.Append(pieces);
  }
}

void PaintGradient(Part& part, const std::vector<Color>& colors) {
  const RecipeAxis axis = part.Get("along", RecipeAxis::y);
  const Vector2 range = RangeAlong(part.surface, axis);
  if (colors.empty()) return;
  part.surface.ForEachCorner([&](Corner& corner) {
    // With three colours, a quarter of the way gives 0.5, an even mix of the first two. At the far
    // end it is 2, where the neighbour's index is held at the last colour.
    const float place =
        InverseLerp(range.x, range.y, Along(axis, corner.rest)) * (colors.size() - 1);
    const auto index = static_cast<size_t>(place);
    corner.color =
        Lerp(colors[index], colors[std::min(index + 1, colors.size() - 1)], place - index);
  });
}

struct Stripes {
  std::vector<Color> colors;  // A single one leaves every other stripe as it was.
  int count = 6;
  RecipeAxis along = RecipeAxis::y;
  float share = 0.5f;  // Of each pair of stripes, taken by the first.
  Vector2 wave{0, 1};  // How far they sway, in stripes, and how many times per metre.

  void Describe(Fields& fields) {
    REQUIRED_FIELD(colors);
    FIELD(count);
    FIELD(along);
    FIELD(share);
    FIELD(wave);
  }

  // Even edges stay put and odd ones move with `share`: at 0.3 the edges are 0, 0.6, 2, 2.6, 4. At
  // 0.5 they are evenly spaced.
  float Edge(int index) const { return index % 2 ? index - 1 + 2 * share : index; }

  void Apply(Surface& surface) const {
    if (colors.empty()) return;
    const Vector2 range = RangeAlong(surface, along);
    // With one colour only the even stripes are visited, and the gaps keep the paint beneath.
    for (int i = 0; i < count; i += colors.size() == 1 ? 2 : 1) {
      const auto beyond = [&](const Corner& corner, int edge) {
        const Vector3 p = corner.rest;
        const float sway =
            wave.x * std::sin(2 * kPi * wave.y * (along == RecipeAxis::y ? p.x : p.y));
        const float at = glm::mix(range.x, range.y, (Edge(edge) + sway) / count);
        if (along != RecipeAxis::around) return Along(along, p) - at;
        // An angle jumps at the seam and could not be interpolated over a facet there. This is a
        // plane through the y axis instead, positive for the half turn after the edge.
        return p.z * std::sin(2 * kPi * at) - p.x * std::cos(2 * kPi * at);
      };
      FillBetween(
          surface, [&](const Corner& c) { return beyond(c, i); },
          [&](const Corner& c) { return -beyond(c, i + 1); }, colors[i % colors.size()]);
    }
  }

  // Paints where both fields are positive, and cuts only the facets that reach in there.
  static void FillBetween(Surface& surface, const Surface::Field& first,
                          const Surface::Field& second, const Color& color) {
    // Facets that merely touch an edge count as reaching it. The slack absorbs rounding from
    // earlier cuts, here and in the test below.
    const auto reaches = [](const Facet& facet, const Surface::Field& field) {
      return std::ranges::any_of(facet.corners, [&](const Corner& c) { return field(c) > -1e-4f; });
    };
    const auto isWithin = [](const Facet& facet, const Surface::Field& field) {
      return field(facet.corners[0]) + field(facet.corners[1]) + field(facet.corners[2]) > -1e-6f;
    };
    Surface stripe;
    // Facets out of reach stay whole, so the count doesn't grow with every stripe. Those cut go to
    // the end, which changes the order of the facets.
    std::erase_if(surface.facets, [&](const Facet& facet) {
      const bool touched = reaches(facet, first) && reaches(facet, second);
      if (touched) stripe.facets.push_back(facet);
      return touched;
    });
    stripe.Split(first);
    stripe.Split(second);
    for (Facet& facet : stripe.facets) {
      if (isWithin(facet, first) && isWithin(facet, second)) Fill(facet, color);
    }
    surface.Append(stripe);
  }
};

// One colour where all of its conditions hold.
struct Patch : Sides {
  Color color = kWhite;
  std::optional<float> top, blotches;
  std::optional<Vector4> ball;
  float noise = 0;
  float grain = 0.3f;
  float soft = 0;
  int seed = 0;

  void Describe(Fields& fields) {
    REQUIRED_FIELD(color);
    Sides::Describe(fields);
    FIELD(top);
    FIELD(blotches);
    FIELD(ball);
    FIELD(noise);
    FIELD(grain);
    FIELD(soft);
    FIELD(seed);
  }

  // Negative inside. The largest value wins, so all conditions must hold: with left = 0 and above
  // = 1, the point (-0.2, 1.5) gives -0.2 and -0.5, so -0.2, and is painted.
  float Outside(const Corner& corner) const {
    const Vector3 p = corner.rest;
    const float wobble = SmoothNoise(p / grain, seed);
    // Without any condition this stands, and the patch covers everything.
    float distance = -1e3f;
    const auto limit = [&](float value) { distance = std::max(distance, value); };
    if (left) limit(p.x - *left);
    if (right) limit(*right - p.x);
    if (below) limit(p.y - *below);
    if (above) limit(*above - p.y);
    if (front) limit(p.z - *front);
    if (back) limit(*back - p.z);
    // Compares cosines, not lengths. With top = 30 a corner facing straight up gives 0.87 - 1 =
    // -0.13, and one facing sideways 0.87.
    if (top) limit(std::cos(*top * kDegreesToRadians) - corner.normal.y);
    if (ball) limit(glm::distance(p, Vector3(*ball)) - ball->w);
    // More means more cover: 0 paints where the noise is below -0.6, 0.5 where it is below 0, and
    // 1 where it is below 0.6. The grain brings the result to the scale of a length.
    if (blotches) limit((wobble - (*blotches - 0.5f) * 1.2f) * grain);
    return distance + wobble * noise;
  }

  void Apply(Surface& surface) const {
    if (soft <= 0)
      return FillInside(
          surface, [&](const Corner& c) { return Outside(c); }, color);
    // A soft edge only blends the colours of existing corners, half and half where the field is
    // zero. Nothing is cut, so its finest detail is that of the facets.
    surface.ForEachCorner([&](Corner& corner) {
      corner.color = Lerp(color, corner.color, glm::smoothstep(-soft, soft, Outside(corner)));
    });
  }
};

// Small discs that lie on the surface, spread evenly about its middle.
struct Spots {
  Color color = kWhite;
  int count = 20;
  Vector2 size{0.03f};
  float clearFront = 0;  // Degrees about -z that stay free.

  void Describe(Fields& fields) {
    REQUIRED_FIELD(color);
    FIELD(count);
    FIELD(size);
    FIELD(clearFront);
  }

  void Apply(Surface& surface) const {
    constexpr int kSides = 6;
    const Bounds box = surface.GetBounds();
    const float reach = glm::length(box.Size());
    const RayTree tree(surface);
    // Collected apart, because the tree points at the facets of `surface`, which may move in
    // memory when more are appended.
    Surface spots;
    for (int i = 0; i < count; ++i) {
      const Vector3 outward = EvenDirection(i, count);
      // The box reaches half its diagonal from the middle at most, so a ray from a whole diagonal
      // away starts outside and ends at the middle.
      const auto hit = tree.Cast(box.Center() + outward * reach, -outward, reach);
      if (!hit || AngleBetween(outward, -kForward) < clearFront) continue;
      const auto rim = [&](int side) {
        // Fields not set below come from the surface's first corner, which exists, as the ray has
        // just hit a facet.
        Corner corner = surface.facets[0].corners[0];
        const Vector3 offset = Euler(0, 0, 360.0f * side / kSides) * kUp * Vector3(size, 0);
        // Raised by 0.3% of the diagonal, or the disc would lie within the surface and flicker.
        corner.position =
            hit->point + LookRotation(hit->normal) * (offset + kForward * reach * 0.003f);
        corner.rest = corner.position;
        corner.normal = hit->normal;
        corner.color = color;
        corner.outline = 0;
        return corner;
      };
      // A fan from rim(0) turns the six corners into four triangles.
      for (int side = 2; side < kSides; ++side) {
        spots.facets.push_back({{rim(0), rim(side - 1), rim(side)}, surface.facets[0].material});
      }
    }
    surface.Append(spots);
  }
};

// Applies the list in the order given, so a later painting covers an earlier one. Without the key
// the list is empty and nothing happens.
template <class Painting>
void ApplyEach(Part& part, std::string_view key) {
  for (const Painting& painting : part.Get(key, std::vector<Painting>())) {
    painting.Apply(part.surface);
  }
}

}  // namespace

void Paint(Part& part) {
  if (const auto colors = part.Get<std::vector<Color>>("gradient")) PaintGradient(part, *colors);
  ApplyEach<Stripes>(part, "stripes");
  ApplyEach<Patch>(part, "paint");
  if (const auto vary = part.Get<float>("vary")) {
    Dice dice(part.Seed());
    // One roll per facet, in order, so the pieces of a cut facet vary separately and more cuts
    // upstream shift the rolls. A vary of 0.1 gives factors from 0.9 to 1.1.
    for (Facet& facet : part.surface.facets) {
      const Color factor(Vector3(1 + dice.Between(-*vary, *vary)), 1);
      for (Corner& corner : facet.corners) corner.color *= factor;
    }
  }
  // Last, so that spots keep exactly the colour given.
  ApplyEach<Spots>(part, "spots");
}

}  // namespace tg
