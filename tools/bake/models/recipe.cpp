/*
 * Builds one part of a recipe, from its keys to a finished surface. BuildPart either makes a shape
 * or gathers a group, whose children come back through BuildPart, and then deforms, shades,
 * paints, places and repeats the result. A child inherits its group's style and sees the surface
 * of the children before it, which 'stick' and 'project' cast rays at. The order of the stages
 * matters, since each works on what the one before left behind.
 */
#include "bake/models/recipe.h"

#include "bake/models/noise.h"
#include "bake/models/ray_tree.h"

namespace tg {
namespace {

constexpr float kDecalLift = 0.012f;
// Rays for 'stick' and 'project' start at this distance along -z and look along +z, so they find
// the frontmost surface.
constexpr float kFarInFront = 100;

struct Slice : Sides {
  bool open = false;

  void Describe(Fields& fields) {
    Sides::Describe(fields);
    FIELD(open);
  }

  // For the lower sides both the normal and the distance change sign, which gives the same plane
  // facing the other way: left = 0.3 is still the plane x = 0.3.
  void Apply(Surface& surface) const {
    if (left) surface.Slice(-kRight, -*left, !open);
    if (right) surface.Slice(kRight, *right, !open);
    if (below) surface.Slice(-kUp, -*below, !open);
    if (above) surface.Slice(kUp, *above, !open);
    if (front) surface.Slice(-kForward, -*front, !open);
    if (back) surface.Slice(kForward, *back, !open);
  }
};

// Lists within the list are flattened into the same group, and null entries are skipped.
void MakeGroup(Part& part, const Node& parts) {
  for (const Node& child : ItemsOf(parts)) {
    if (child.IsList()) MakeGroup(part, child);
    if (child.IsList() || child.IsNull()) continue;
    Fields fields(child);
    // A whole model may be used as a part; what concerns only whole models is passed over.
    Node unused;
    for (const char* key : {"occlusion", "shadow"}) fields.Add(key, unused);
    // The surface so far serves as the child's `earlier`; it is only added to once the child is
    // complete.
    part.surface.Append(BuildPart(fields, part.style, part.surface));
    fields.RefuseUnknownKeys();
  }
  // From here on the group is one piece, so its own paint is measured in the group's space and not
  // in that of each child.
  part.surface.ForEachCorner([](Corner& corner) { corner.rest = corner.position; });
}

void ApplyStyle(Part& part) {
  for (Facet& facet : part.surface.facets) facet.material = part.style.material;
  part.surface.ForEachCorner([&](Corner& corner) {
    corner.color = part.style.color;
    corner.glow = part.style.glow;
    corner.outline = part.style.outline;
  });
}

// A rock is rough without being asked: with a box diagonal of 2 it gets an amount of 0.14 and a
// grain of 0.4. The keys are all read before the early return, so they are claimed even when
// nothing moves.
void Roughen(Part& part, const Bounds& box) {
  const bool isRock = part.fields.Has("rock");
  const float size = glm::length(box.Size());
  const float amount = part.Get("noise", isRock ? size * 0.07f : 0.0f);
  const float grain = part.Get("grain", size * 0.2f);
  const int seed = part.Seed();
  if (amount == 0 || grain <= 0) return;
  // A flat sheet moves up and down only, which keeps its outline.
  const Vector3 freedom = box.Size().y == 0 ? kUp : Vector3(1);
  part.surface.Warp([&](Vector3 point) {
    // Three seeds per part keep the axes and neighbouring seeds apart: seed 1 uses 3, 4 and 5,
    // seed 2 uses 6, 7 and 8.
    const auto noise = [&](int axis) { return SmoothNoise(point / grain, seed * 3 + axis); };
    return point + Vector3(noise(0), noise(1), noise(2)) * freedom * amount;
  });
}

// Curls the y axis towards `towards`, about the part's origin.
void Bend(Surface& surface, float degrees, float height, int towards) {
  if (degrees == 0) return;
  // The height becomes an arc of the given angle. With height 1 and 90 degrees the radius is 0.64,
  // and the middle of the top goes from y = 1 to 0.64 up and 0.64 across.
  const float radius = height / (degrees * kDegreesToRadians);
  surface.Warp([=](Vector3 point) {
    const float angle = point.y / radius;
    const float arm = radius - point[towards];
    point[towards] = radius - arm * std::cos(angle);
    point.y = arm * std::sin(angle);
    return point;
  });
}

// Presses the part on to the front of the earlier ones; what misses them is dropped.
void Project(Part& part) {
  const RayTree tree(part.earlier);
  const float lift = part.Get("lift", kDecalLift);
  std::erase_if(part.surface.facets, [&](Facet& facet) {
    for (Corner& corner : facet.corners) {
      const auto hit = tree.Cast({Vector2(corner.position), -kFarInFront}, kForward, kInfinity);
      // A single corner that misses drops the whole facet.
      if (!hit) return true;
      // The part's own depth is kept as height above the surface: a corner at z = -0.05 ends up
      // 0.062 out with the default lift.
      corner.position = hit->point + hit->normal * (lift - corner.position.z);
      corner.normal = hit->normal;
      corner.outline = 0;
    }
    return false;
  });
}

}  // namespace

void PartStyle::Describe(Fields& fields) {
  FIELD(color);
  FIELD(material);
  FIELD(crease);
  FIELD(sides);
  FIELD(glow);
  FIELD(outline);
  bool flat = false, smooth = false;
  FIELD(flat);
  FIELD(smooth);
  // Either word overrides a crease, given or inherited, and `flat` wins over `smooth`.
  if (flat || smooth) crease = flat ? 0 : 180;
}

void Deform(Part& part) {
  Surface& surface = part.surface;
  // Measured once, before any warp. Ribs, taper and twist leave y alone, so `height` holds for all
  // three; curl and the bends change y and must come after them.
  const Bounds box = surface.GetBounds();
  const auto height = [&](Vector3 point) { return InverseLerp(box.min.y, box.max.y, point.y); };
  if (const auto ribs = part.Get<Vector2>("ribs")) {
    surface.Warp([&](Vector3 point) {
      // Peaks once per rib, the first facing -z. With ribs of [8, 0.1] the radius shrinks to 0.9
      // between the eight crests.
      const float lobe = std::abs(std::cos(std::atan2(point.x, -point.z) * ribs->x / 2));
      const float factor = 1 - ribs->y * (1 - lobe);
      return point * Vector3(factor, 1, factor);
    });
  }
  if (const auto taper = part.Get<Vector2>("taper")) {
    surface.Warp([&](Vector3 point) {
      const Vector2 factor = Lerp(Vector2(1), *taper, height(point));
      return point * Vector3(factor.x, 1, factor.y);
    });
  }
  if (const auto twist = part.Get<float>("twist")) {
    surface.Warp([&](Vector3 point) { return Euler(0, *twist * height(point), 0) * point; });
  }
  if (const auto curl = part.Get<Vector2>("curl")) {
    surface.Warp([&](Vector3 point) {
      return point + kUp * glm::dot(*curl, Vector2(point.x * point.x, point.z * point.z));
    });
  }
  Bend(surface, part.Get("bend", 0.0f), box.Size().y, 0);
  Bend(surface, part.Get("bendZ", 0.0f), box.Size().y, 2);
  Roughen(part, box);
}

void Place(Part& part) {
  // Slicing comes first, so its planes lie in the part's own unturned space. The box below is
  // taken after turning and scaling, so that 'centered' and 'stand' go by the final size.
  part.Get("slice", Slice()).Apply(part.surface);
  part.surface = part.surface.Transformed(
      Compose(Vector3(0), part.Get("rotate", Quaternion()), part.Get("scale", Vector3(1))));
  Vector3 position = part.Get("at", Vector3(0));
  const Bounds box = part.surface.GetBounds();
  if (part.Get("centered", false)) position -= box.Center();
  if (part.Get("stand", false)) position.y -= box.min.y;
  part.surface = part.surface.Transformed(Compose(position, {}, Vector3(1)));

  if (const auto spot = part.Get<Vector2>("stick")) {
    const auto hit = RayTree(part.earlier).Cast({*spot, -kFarInFront}, kForward, kInfinity);
    if (!hit) return part.fields.Error("'stick' misses the parts before it");
    // The part's +z is turned into the surface, so its front looks outward.
    part.surface =
        part.surface.Transformed(Compose(hit->point, LookRotation(-hit->normal), Vector3(1)));
  }
  if (part.Get("project", part.fields.Has("decal"))) Project(part);
}

Surface BuildPart(Fields& fields, const PartStyle& inherited, const Surface& earlier) {
  Part part{fields, inherited, earlier, {}};
  part.style.Describe(fields);
  const auto parts = part.Get<Node>("parts");
  if (parts) {
    MakeGroup(part, *parts);
  } else {
    MakeShape(part);
    ApplyStyle(part);
  }
  Deform(part);
  // A group's children were shaded on their own, each with its own crease, so only a shape is
  // shaded here.
  if (!parts) part.surface.Shade(part.style.crease.value_or(part.crease));
  Paint(part);
  Place(part);
  Repeat(part);
  // A member of a local is not moved by a plain return; without the move the whole surface would
  // be copied.
  return std::move(part.surface);
}

}  // namespace tg
