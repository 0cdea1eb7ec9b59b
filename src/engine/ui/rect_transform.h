// The rectangle of an interface element, tied to its parent's rectangle by anchors. Moving the
// object by any means moves the anchored position with it, and the other way round.
#pragma once

#include "engine/scene/component.h"

namespace tg {

enum Axis { kHorizontal, kVertical };
inline constexpr std::array<Axis, 2> kAxes = {kHorizontal, kVertical};

// Distances inwards from four edges; authored as one number, [x, y] or [left, top, right, bottom].
struct Insets {
  Vector2 min{0};  // Left and bottom.
  Vector2 max{0};  // Right and top.

  Vector2 Total() const { return min + max; }
  Rect Shrink(const Rect& rect) const { return {rect.min + min, rect.max - max}; }
};
void ReadValue(Fields& fields, const Node& node, Insets& insets);

// A point or a stretch of a rectangle, in fractions of it; authored by name, as "top-left" or
// "fill-bottom", or as [x, y], or as [left, bottom, right, top].
struct Anchor {
  Vector2 min{0.5f};
  Vector2 max{0.5f};

  Vector2 Center() const { return (min + max) * 0.5f; }
};
void ReadValue(Fields& fields, const Node& node, Anchor& anchor);

class RectTransform : public Component {
 public:
  // The object's own; one that fills the parent is added if it has none.
  static RectTransform* Of(SceneObject* object);

  // In the object's own space, where the pivot is the origin.
  Rect LocalRect() const { return {-pivot * size, (1.f - pivot) * size}; }
  Vector2 Size() const { return size; }
  void SetSize(Vector2 newSize);
  // Bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> WorldCorners() const;

  // From the anchors to the pivot.
  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);
  // The size less the distance between the anchors.
  Vector2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vector2 delta);
  // From each anchor to its corner: left and bottom, right and top.
  Vector2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
  Vector2 OffsetMax() const { return OffsetMin() + sizeDelta; }
  void SetOffsets(Vector2 min, Vector2 max);
  const Anchor& GetAnchor() const { return anchor; }
  void SetAnchor(const Anchor& newAnchor);
  Vector2 Pivot() const { return pivot; }
  void SetPivot(Vector2 newPivot);

  // Screen pixels, through whichever camera shows the element's canvas.
  Vector2 LocalToScreen(Vector2 local) const;
  // Empty when the element is seen edge on or has no scale.
  std::optional<Vector2> ScreenToLocal(Vector2 screen) const;
  Rect ScreenRect() const;
  bool ContainsScreenPoint(Vector2 screen) const;

  // For layouts. The size that its author or the game gave it; 0 where that was left open.
  Vector2 AskedSize() const { return askedSize; }
  // These leave the asked size alone. `start` is the left or bottom edge in the parent's space.
  void DriveSize(Axis axis, float length);
  void DriveSpan(Axis axis, float start, float length);

  void Describe(Fields& fields) override;
  void OnCreated() override { Place(); }
  void OnParentChanged() override;

 private:
  const RectTransform* FindParent() const;
  Rect ParentRect() const;
  bool WasMoved() const { return Vector2(Object()->LocalPosition()) != placedAt; }
  Vector2 Reference(const Rect& parent) const;
  void Place();
  static void PlaceChildren(const SceneObject& object);

  Anchor anchor{Vector2(0), Vector2(1)};
  Vector2 pivot{0.5f};
  Vector2 anchoredPosition{0};
  Vector2 sizeDelta{0};
  Vector2 askedSize{0};

  Vector2 size{0};
  Vector2 placedAt{0};  // The local position that `anchoredPosition` stands for.
  Rect placedRect{};
  Ref<const RectTransform> placedIn;
};

}  // namespace tg
