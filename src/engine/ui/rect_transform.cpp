/*
 * Works out an element's size and local position from its anchors, pivot, anchored position and
 * size delta. The setters store a value and call Place, which writes the position to the object
 * and, if the rectangle changed, places the rectangles below it and tells Layout. `placedAt`
 * remembers the position last written, so that a move made directly on the object shows as a
 * difference and is taken into the anchored position. DriveSize and DriveSpan serve layouts and
 * leave the asked size as it was.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace tg {
namespace {

// Each pair is the lower left and upper right corner in fractions of the parent. Where the two
// differ the element stretches, so "fill-top" spans the width along the top edge.
constexpr std::pair<std::string_view, Anchor> kNamedAnchors[] = {
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},       {"fill", {{0, 0}, {1, 1}}},
    {"fill-top", {{0, 1}, {1, 1}}},           {"fill-middle", {{0, 0.5f}, {1, 0.5f}}},
    {"fill-bottom", {{0, 0}, {1, 0}}},        {"fill-left", {{0, 0}, {0, 1}}},
    {"fill-center", {{0.5f, 0}, {0.5f, 1}}},  {"fill-right", {{1, 0}, {1, 1}}},
};

}  // namespace

void ReadValue(Fields& fields, const Node& node, Insets& insets) {
  if (node.items.size() == 4) {
    Vector4 edges{0};
    ReadValue(fields, node, edges);
    // The authored order is left, top, right, bottom: [1, 2, 3, 4] becomes min (1, 4) and max (3,
    // 2).
    insets = {{edges[0], edges[3]}, {edges[2], edges[1]}};
  } else {
    ReadValue(fields, node, insets.min);
    insets.max = insets.min;
  }
}

void ReadValue(Fields& fields, const Node& node, Anchor& anchor) {
  if (node.items.size() == 4) {
    Vector4 edges{0};
    ReadValue(fields, node, edges);
    anchor = {{edges[0], edges[1]}, {edges[2], edges[3]}};
    return;
  }
  if (node.IsList()) {
    ReadValue(fields, node, anchor.min);
    anchor.max = anchor.min;
    return;
  }
  // Gathers the names for the error message. An unknown name leaves the anchor as it was.
  std::string choices;
  for (const auto& [name, named] : kNamedAnchors) {
    if (name == node.text) return void(anchor = named);
    choices.append(" ").append(name);
  }
  Fields::Error(node, "'" + node.text + "' is not one of:" + choices);
}

RectTransform* RectTransform::Of(SceneObject* object) {
  RectTransform* rect = object->GetComponent<RectTransform>();
  if (!rect) (rect = object->AddComponent<RectTransform>())->Place();
  return rect;
}

void RectTransform::Describe(Fields& fields) {
  Vector2 at{0};
  Insets margin;
  // By default the element fills its parent, where a size would have no effect. One with a size is
  // centred instead, unless the anchor read next says otherwise.
  if (fields.Has("size")) anchor = {};
  FIELD(anchor);
  // The pivot follows the anchor unless it is authored: "top-right" puts the element's own top
  // right corner there. This has to stand between the two fields.
  pivot = anchor.Center();
  FIELD(pivot);
  FIELD(at);
  FIELD(margin);
  fields.Add("size", askedSize);
  for (Axis axis : kAxes) {
    const bool stretches = anchor.min[axis] != anchor.max[axis];
    if (stretches) askedSize[axis] = 0;
    sizeDelta[axis] = stretches ? -margin.Total()[axis] : askedSize[axis];
    // On a stretched axis with the pivot in the middle, margins of 30 and 10 give a size delta of
    // -40 and a position of 10. In a parent 200 wide, that spans 30 to 190.
    anchoredPosition[axis] = at[axis] + std::lerp(margin.min[axis], -margin.max[axis], pivot[axis]);
  }
}

void RectTransform::SetSize(Vector2 newSize) {
  // Takes off what the anchors already span: 300 wanted in a parent of 400 with anchors at 0 and 1
  // gives -100.
  SetSizeDelta(newSize - ParentRect().Size() * (anchor.max - anchor.min));
}

void RectTransform::SetSizeDelta(Vector2 delta) {
  if (std::exchange(sizeDelta, delta) == delta) return;
  Place();
  // Read after Place, which works out `size`. A stretched axis counts as open.
  for (Axis axis : kAxes) askedSize[axis] = anchor.min[axis] == anchor.max[axis] ? size[axis] : 0;
  // Place reports only a layout on this object itself; the group above must hear of the new asked
  // size too.
  Layout::MarkDirty(Object());
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
  const Rect rect = LocalRect();
  const auto corner = [this](float x, float y) { return Object()->TransformPoint({x, y, 0}); };
  return {corner(rect.min.x, rect.min.y), corner(rect.min.x, rect.max.y),
          corner(rect.max.x, rect.max.y), corner(rect.max.x, rect.min.y)};
}

Vector2 RectTransform::AnchoredPosition() const {
  // Adds whatever the object was moved by since it was placed: 20 stored, placed at 120 and now at
  // 130 gives 30.
  return anchoredPosition + (Vector2(Object()->LocalPosition()) - placedAt);
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  anchoredPosition = position;
  // Forgets any earlier move of the object, which Place would otherwise add to the new position.
  placedAt = Object()->LocalPosition();
  Place();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
  // The size goes first, because the position is worked out from the new size delta.
  SetSizeDelta(max - min);
  SetAnchoredPosition(min + sizeDelta * pivot);
}

void RectTransform::SetAnchor(const Anchor& newAnchor) {
  anchor = newAnchor;
  Place();
}

void RectTransform::SetPivot(Vector2 newPivot) {
  pivot = newPivot;
  Place();
}

Vector2 RectTransform::LocalToScreen(Vector2 local) const {
  const Vector3 world = Object()->TransformPoint({local, 0});
  const Canvas* canvas = Canvas::Above(Object());
  return canvas ? canvas->WorldToScreen(world) : Vector2(world);
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screen) const {
  const Canvas* canvas = Canvas::Above(Object());
  const Ray ray = canvas ? canvas->ScreenToRay(screen) : Ray{{screen, 0}, kForward};
  const Matrix4& world = Object()->WorldMatrix();
  // Solves for the point where the ray meets the element's plane. The unknowns are local x, local
  // y and the distance along the ray, so the first two are the answer. The determinant is 0 when
  // the ray runs along the plane or an axis has no scale.
  const glm::dmat3 basis(Vector3{world[0]}, Vector3{world[1]}, -ray.direction);
  if (std::abs(glm::determinant(basis)) < 1e-18) return std::nullopt;
  return Vector2(glm::inverse(basis) * glm::dvec3(ray.origin - Object()->Position()));
}

Rect RectTransform::ScreenRect() const {
  const Canvas* canvas = Canvas::Above(Object());
  // Starts inside out, so that the first corner sets both ends.
  Rect bounds{Vector2(kInfinity), Vector2(-kInfinity)};
  for (const Vector3& corner : WorldCorners()) {
    const Vector2 point = canvas ? canvas->WorldToScreen(corner) : Vector2(corner);
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  }
  return bounds;
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
  const std::optional<Vector2> local = ScreenToLocal(screen);
  return local && LocalRect().Contains(*local);
}

void RectTransform::DriveSize(Axis axis, float length) {
  sizeDelta[axis] = length - ParentRect().Size()[axis] * (anchor.max - anchor.min)[axis];
  Place();
}

// Tied to the parent's corner, the element no longer changes size along with the parent.
void RectTransform::DriveSpan(Axis axis, float start, float length) {
  anchor.min[axis] = anchor.max[axis] = 0;
  sizeDelta[axis] = length;
  Vector2 position = AnchoredPosition();
  // Counted from the parent's lower edge, where the anchor now is. Start 50, length 100, a centred
  // pivot and a parent beginning at -200 give 300. The other axis keeps its position.
  position[axis] = start + length * pivot[axis] - ParentRect().min[axis];
  SetAnchoredPosition(position);
}

// An element that was put at a place in the world stays there; any other keeps to its anchors.
void RectTransform::OnParentChanged() {
  const bool isNewHere = FindParent() != placedIn.Get();
  if (isNewHere && WasMoved()) {
    placedAt = Object()->LocalPosition();
    // The stored position was measured from the former parent's anchors, so it is measured afresh
    // here. With `placedAt` already brought up to date, Place finds no further move to add.
    anchoredPosition = placedAt - Reference(ParentRect());
  }
  Place();
}

// Objects without a rectangle pass their parent's on.
const RectTransform* RectTransform::FindParent() const {
  const SceneObject* parent = Object()->Parent();
  return parent ? parent->GetComponentInParent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const {
  const RectTransform* parent = FindParent();
  // Without a parent the rectangle is empty, and the size delta alone gives the size.
  return parent ? parent->LocalRect() : Rect{};
}

Vector2 RectTransform::Reference(const Rect& parent) const {
  // The point between the anchors that matches the pivot: in a parent from -200 to 200 with
  // anchors at 0 and 1, a pivot of 0.25 gives -100.
  return parent.min + parent.Size() * glm::mix(anchor.min, anchor.max, pivot);
}

void RectTransform::Place() {
  placedIn = FindParent();
  const Rect parent = placedIn ? placedIn->LocalRect() : Rect{};
  // Must come before `placedAt` is overwritten, or a move made on the object would be lost.
  anchoredPosition = AnchoredPosition();
  placedAt = Reference(parent) + anchoredPosition;
  Object()->SetLocalPosition({placedAt, Object()->LocalPosition().z});
  size = parent.Size() * (anchor.max - anchor.min) + sizeDelta;
  // Children depend on this rectangle in local space alone, so a mere move stops here and goes no
  // further down.
  if (std::exchange(placedRect, LocalRect()) == LocalRect()) return;
  PlaceChildren(*Object());
  Layout::NoteResized(Object());
}

void RectTransform::PlaceChildren(const SceneObject& object) {
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (RectTransform* child = object.Child(i)->GetComponent<RectTransform>()) {
      child->Place();
    } else {
      PlaceChildren(*object.Child(i));
    }
  }
}

REGISTER_COMPONENT(RectTransform);

}  // namespace tg
