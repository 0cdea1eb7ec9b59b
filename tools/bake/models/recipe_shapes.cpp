/*
 * Makes the bare surface of a part from the shape key it holds. MakeShape finds the maker for that
 * key in a table; the maker reads the key's numbers and its optional keys, suggests a crease and
 * returns the surface. Many makers start from a shape of fixed size and stretch it with Scaled. On
 * bad input they report an error and still return something, so that the later stages can run.
 */
#include <map>

#include "bake/models/recipe.h"
#include "bake/models/shapes.h"

namespace tg {
namespace {

constexpr float kFlat = 0;
constexpr float kSmooth = 180;

// Reads a list of numbers, and pads it with its last.
std::vector<float> Numbers(const Part& part, const Node& node, size_t least, size_t most) {
  std::vector<float> numbers;
  ReadValue(part.fields, node, numbers);
  // After the error the list is filled with ones, so callers may index up to `most`, and `back`
  // below has something to read.
  if (numbers.size() < least || numbers.size() > most) {
    Fields::Error(node, "needs " + std::to_string(least) +
                            (most > least ? " to " + std::to_string(most) : "") + " numbers");
    numbers.assign(most, 1);
  }
  // With 2 to 3 numbers allowed, [0.5, 2] becomes [0.5, 2, 2].
  numbers.resize(most, numbers.back());
  return numbers;
}

template <class T>
T Value(const Part& part, const Node& node) {
  T value{};
  ReadValue(part.fields, node, value);
  return value;
}

// The rest positions are taken again after the stretch, so that paint is measured in the part's
// real size and not in that of the shape it came from.
Surface Scaled(const Surface& surface, Vector3 scale) {
  Surface result = surface.Transformed(Compose(Vector3(0), {}, scale));
  result.ForEachCorner([](Corner& corner) { corner.rest = corner.position; });
  return result;
}

std::vector<Vector2> Outline(const Part& part, const Node& node, bool closed) {
  std::vector<Vector4> points;
  // The curve works on four numbers per point; the two spare ones are zero and are dropped again
  // on return.
  for (Vector2 point : Value<std::vector<Vector2>>(part, node)) points.emplace_back(point, 0, 0);
  if (points.size() < (closed ? 3 : 2)) {
    Fields::Error(node, "has too few points");
    // A plain triangle, which does for both open and closed outlines, lets the maker finish after
    // the error.
    return {{0, 0}, {1, 0}, {1, 1}};
  }
  const std::vector<Vector4> curve =
      shapes::Curve(points, std::max(part.Get("curve", 1), 1), closed);
  return {curve.begin(), curve.end()};
}

Surface Extruded(Part& part, std::vector<Vector2> outline) {
  // A crease set in the style comes before this one, as it does for the other makers.
  part.crease = 35;
  return shapes::Extrusion(std::move(outline), part.Get("depth", 0.1f), part.Get("bevel", 0.0f));
}

Surface Box(Part& part, const Node& node) {
  const int steps = std::max(part.Get("detail", 1), 1);
  // Undivided, a box keeps its hard edges; with more detail, gentle angles are smoothed so that it
  // can bend.
  part.crease = steps > 1 ? 60 : kFlat;
  return shapes::Box(Value<Vector3>(part, node), part.Get("round", 0.0f), steps);
}

Surface Sphere(Part& part, const Node& node) {
  part.crease = kSmooth;
  return Scaled(shapes::Sphere(part.Sides(10)), Value<Vector3>(part, node));
}

Surface Dome(Part& part, const Node& node) {
  part.crease = 65;
  return Scaled(shapes::Dome(part.Sides(10)), Value<Vector3>(part, node));
}

Surface Ico(Part& part, const Node& node) {
  part.crease = kFlat;
  // `rock` comes here too. Its roughness is added later, when the part is deformed.
  return Scaled(shapes::Icosphere(std::min(part.Get("detail", 1), 4)), Value<Vector3>(part, node));
}

Surface Cylinder(Part& part, const Node& node) {
  const auto size = Numbers(part, node, 2, 3);
  // Two numbers are radius and height, three are bottom radius, top radius and height. The padding
  // puts the height in size[2] either way, so the node's own count has to tell the two cases
  // apart.
  const float top = node.items.size() == 3 ? size[1] : size[0];
  return shapes::Cylinder(size[0], top, size[2], part.Get("round", 0.0f), part.Sides(10),
                          part.Get("rows", 1));
}

Surface Cone(Part& part, const Node& node) {
  const auto size = Numbers(part, node, 2, 2);
  return shapes::Cylinder(size[0], 0, size[1], part.Get("round", 0.0f), part.Sides(10),
                          part.Get("rows", 1));
}

Surface Capsule(Part& part, const Node& node) {
  const auto size = Numbers(part, node, 2, 2);
  part.crease = kSmooth;
  // The rounding equals the radius, which leaves no flat at the ends.
  return shapes::Cylinder(size[0], size[0], size[1], size[0], part.Sides(10), part.Get("rows", 1));
}

Surface Torus(Part& part, const Node& node) {
  const auto radii = Numbers(part, node, 2, 2);
  const float arc = part.Get("arc", 360.0f);
  const int steps = part.Sides(14);
  const bool closed = arc >= 360;
  std::vector<Vector4> path;
  // An open arc needs a point at both ends: 14 steps take 15 points. A closed ring leaves out the
  // last, which would repeat the first. The arc is centred on +z.
  for (int i = 0; i < steps + !closed; ++i) {
    path.emplace_back(Euler(0, arc * i / steps - arc / 2, 0) * kForward * radii[0], radii[1]);
  }
  part.crease = 80;
  return shapes::Tube(path, std::max(part.Get("rows", 6), 3), closed);
}

Surface Lathe(Part& part, const Node& node) {
  std::vector<Vector2> profile = Outline(part, node, false);
  float volume = 0;
  for (size_t i = 1; i < profile.size(); ++i) {
    // Twice the signed area between the profile and the axis, positive if it runs upward. (1, 0)
    // to (1, 2) gives 4; drawn from the top down it gives -4 and is reversed, so the author may
    // draw it either way.
    volume += (profile[i].x + profile[i - 1].x) * (profile[i].y - profile[i - 1].y);
  }
  if (volume < 0) std::ranges::reverse(profile);
  return shapes::Lathe(profile, part.Sides(12), !part.Get("open", false));
}

Surface Leaf(Part& part, const Node& node) {
  const auto size = Numbers(part, node, 2, 2);
  const std::vector<Vector2> profile{{0, 0}, {0.7f, 0.16f}, {1, 0.42f}, {0.7f, 0.72f}, {0, 1}};
  part.crease = 70;
  const Surface blade = shapes::Lathe(profile, 4).Transformed(glm::mat4_cast(Euler(0, 45, 0)));
  // The profile reaches 1 to either side of the axis, so width and depth are halved: a width of
  // 0.4 scales x by 0.2, and the default depth of 0.1 scales z by 0.05.
  return Scaled(blade, {size[0] / 2, size[1], part.Get("depth", size[0] * 0.25f) / 2});
}

Surface Extrude(Part& part, const Node& node) { return Extruded(part, Outline(part, node, true)); }

Surface Star(Part& part, const Node& node) {
  const auto star = Numbers(part, node, 3, 3);
  std::vector<Vector2> outline;
  for (int i = 0; i < std::max(star[0], 2.0f) * 2; ++i) {
    // Corners alternate between the two radii, beginning straight up with the first. Five points
    // make ten corners, 36 degrees apart.
    outline.emplace_back(Euler(0, 0, 180 * i / star[0]) * kUp * star[1 + i % 2]);
  }
  return Extruded(part, outline);
}

Surface Gear(Part& part, const Node& node) {
  const auto gear = Numbers(part, node, 3, 3);
  // Where the four corners of a tooth lie, as shares of the angle from one tooth to the next. With
  // 10 teeth that angle is 36 degrees, so the foot spans 10.8 to either side and the tip 6.5.
  constexpr std::array kShares{-0.3f, -0.18f, 0.18f, 0.3f};
  std::vector<Vector2> outline;
  for (int i = 0; i < std::max(gear[0], 2.0f) * 4; ++i) {
    // The middle two corners form the tip, at gear[1]; the outer two form the foot, at gear[2].
    const float radius = i % 4 == 1 || i % 4 == 2 ? gear[1] : gear[2];
    const int tooth = i / 4;
    outline.emplace_back(Euler(0, 0, 360 * (tooth + kShares[i % 4]) / gear[0]) * kUp * radius);
  }
  return Extruded(part, outline);
}

Surface Roof(Part& part, const Node& node) {
  part.crease = kFlat;
  // A triangle one wide and one high, extruded by one, so the three numbers given are its final
  // width, height and depth.
  return Scaled(shapes::Extrusion({{-0.5f, 0}, {0.5f, 0}, {0, 1}}, 1, 0),
                Value<Vector3>(part, node));
}

Surface Wedge(Part& part, const Node& node) {
  part.crease = kFlat;
  const Surface prism = shapes::Extrusion({{-0.5f, 0}, {0.5f, 0}, {0.5f, 1}}, 1, 0);
  // The quarter turn makes the slope run along z. It comes before the stretch, so the numbers
  // given still mean x, y and z.
  return Scaled(prism.Transformed(glm::mat4_cast(Euler(0, -90, 0))), Value<Vector3>(part, node));
}

Surface Tube(Part& part, const Node& node) {
  const auto points = Value<std::vector<Vector3>>(part, node);
  const auto radii = part.Get("radius", std::vector<float>{0.05f});
  if (points.size() < 2 || radii.empty()) {
    Fields::Error(node, "needs two points or more, and a radius");
    return {};
  }
  std::vector<Vector4> path;
  for (size_t i = 0; i < points.size(); ++i) {
    // Spreads the radii over the points by their number, not by length: 3 radii over 5 points give
    // 0, 0.5, 1, 1.5 and 2, so the second point gets the mean of the first two radii.
    const float place = (radii.size() - 1.0f) * i / (points.size() - 1);
    const auto index = static_cast<size_t>(place);
    const float next = radii[std::min(index + 1, radii.size() - 1)];
    path.emplace_back(points[i], Lerp(radii[index], next, place - index));
  }
  const bool closed = part.Get("closed", false);
  // Two points make a straight line, which gains nothing from being divided.
  const int steps = std::max(part.Get("curve", points.size() > 2 ? 3 : 1), 1);
  part.crease = 75;
  return shapes::Tube(shapes::Curve(path, steps, closed), part.Sides(6), closed);
}

Surface Blob(Part& part, const Node& node) {
  const auto balls = Value<std::vector<Vector4>>(part, node);
  part.crease = kSmooth;
  // Must come before the default for 'blend', which reads the first ball.
  if (balls.empty()) return {};
  return shapes::Blob(balls, part.Get("blend", balls[0].w * 0.4f),
                      std::max(part.Get("cells", 9), 2));
}

// Faces up.
Surface Sheet(Vector2 size, glm::ivec2 cells) {
  Surface surface;
  for (int i = 0; i < cells.x * cells.y; ++i) {
    const auto corner = [&](int x, int z) {
      // Goes from a cell's corner to a share of the sheet, then to a place about the middle: with
      // 2 cells over a width of 1, x is -0.5, 0 or 0.5.
      const Vector2 point =
          (Vector2(i % cells.x + x, i / cells.x + z) / Vector2(cells) - 0.5f) * size;
      return Vector3(point.x, 0, point.y);
    };
    // Both triangles run counterclockwise seen from above, which is what makes the sheet face up.
    surface.AddTriangle(corner(0, 0), corner(0, 1), corner(1, 1));
    surface.AddTriangle(corner(0, 0), corner(1, 1), corner(1, 0));
  }
  surface.ForEachCorner([&](Corner& corner) {
    corner.uv = Vector2(corner.position.x, corner.position.z) / size + 0.5f;
  });
  return surface;
}

Surface Plane(Part& part, const Node& node) {
  return Sheet(Value<Vector2>(part, node), part.Get("cells", Vector2(1)));
}

Surface Decal(Part& part, const Node& node) {
  // Pressing a decal on moves only its corners, so it has 8 by 8 cells by default to follow a
  // curved surface.
  const Surface sheet = Sheet(Value<Vector2>(part, node), part.Get("cells", Vector2(8)));
  // Tips the sheet up to face -z. The scale of one changes no size; it is there to take the rest
  // positions again after the turn.
  return Scaled(sheet.Transformed(glm::mat4_cast(Euler(-90, 0, 0))), Vector3(1));
}

Surface Disc(Part& part, const Node& node) {
  const auto radii = Value<Vector2>(part, node);
  const std::vector<Vector2> profile{{1, 0}, {0, 0}};
  return Scaled(shapes::Lathe(profile, part.Sides(10), false), {radii.x, 1, radii.y});
}

}  // namespace

void MakeShape(Part& part) {
  static const std::map<std::string, Surface (*)(Part&, const Node&)> kMakers{
      {"blob", Blob},         {"box", Box},     {"capsule", Capsule}, {"cone", Cone},
      {"cylinder", Cylinder}, {"decal", Decal}, {"disc", Disc},       {"dome", Dome},
      {"extrude", Extrude},   {"gear", Gear},   {"ico", Ico},         {"lathe", Lathe},
      {"leaf", Leaf},         {"plane", Plane}, {"rock", Ico},        {"roof", Roof},
      {"sphere", Sphere},     {"star", Star},   {"torus", Torus},     {"tube", Tube},
      {"wedge", Wedge}};
  // The map is sorted by name and the first match wins: a part with both 'box' and 'sphere'
  // becomes a box, and the other key is never read here.
  for (const auto& [key, make] : kMakers) {
    if (const auto node = part.Get<Node>(key)) {
      part.surface = make(part, *node);
      return;
    }
  }
  // The surface stays empty in this case.
  part.fields.Error("a part needs a shape, or 'parts'");
}

}  // namespace tg
