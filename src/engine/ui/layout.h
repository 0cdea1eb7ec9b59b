// Rows, columns and grids that place their children, and elements that size themselves to their
// content. Nothing is laid out again until something in it changes.
#pragma once

#include "engine/ui/ui_element.h"

namespace tg {

class Layout {
 public:
  // Lays out the object and all inside it now, instead of at the end of the frame.
  static void RebuildNow(SceneObject* object);
  // The size that the object's own content asks for; 0 without any.
  static float ContentSize(const SceneObject& object, Axis axis);
  // How many layouts have been worked out so far.
  static int RebuildCount();

  // For interface components.
  static void MarkDirty(SceneObject* object);
  static void NoteResized(SceneObject* object);
  static void RebuildDirty();
};

// Overrules what the layout group above would do with this child.
class LayoutElement : public UiElement {
 public:
  Vector2 MinSize() const { return minSize; }
  void SetMinSize(Vector2 size);
  float Grow() const { return grow; }
  bool IsIgnored() const { return ignore; }

  void Describe(Fields& fields) override;

 private:
  Vector2 minSize{0};
  float grow = 0;       // Its share of the room that is left over along the row or column.
  bool ignore = false;  // The group leaves it where its anchors put it.
};

// Makes the rectangle as wide or as tall as its text, picture or layout group.
class SizeFitter : public UiElement {
 public:
  bool Fits(Axis axis) const {
    return IsEnabled() && (axis == kHorizontal ? horizontal : vertical);
  }

  void Describe(Fields& fields) override;

 private:
  bool horizontal = false;
  bool vertical = false;
};

class LayoutGroup : public UiElement {
 public:
  const Insets& Padding() const { return padding; }
  void SetPadding(const Insets& newPadding);
  float Spacing() const { return spacing; }
  void SetSpacing(float newSpacing);

  // Gives each child its place and size along the axis.
  virtual void Arrange(Axis axis) = 0;
  // The active children with a rectangle that are not ignored.
  std::vector<RectTransform*> Items() const;

  void Describe(Fields& fields) override;
  void OnChildrenChanged() override { SetLayoutDirty(); }

 protected:
  Rect InnerRect() const { return padding.Shrink(GetRectTransform()->LocalRect()); }
  // The left or bottom edge of something `length` long, aligned in the inner rectangle.
  float AlignedStart(Axis axis, float length) const;

 private:
  Insets padding;
  float spacing = 0;
  Anchor align;
};

// A child keeps the size that it was given. Where that is open, it takes what its content asks for
// along the line, less if room is short, and all the room across it.
class LinearLayout : public LayoutGroup {
 public:
  explicit LinearLayout(Axis direction) : direction(direction) {}

  float PreferredSize(Axis axis) override;
  void Arrange(Axis axis) override;

 private:
  void ArrangeAlong();
  void ArrangeAcross(Axis axis);

  Axis direction;
};

// Left to right.
class Row : public LinearLayout {
 public:
  Row() : LinearLayout(kHorizontal) {}
};

// Top to bottom.
class Column : public LinearLayout {
 public:
  Column() : LinearLayout(kVertical) {}
};

// Equal cells, row by row from the top left.
class Grid : public LayoutGroup {
 public:
  void Describe(Fields& fields) override;
  float PreferredSize(Axis axis) override;
  void Arrange(Axis axis) override;

 private:
  int ColumnCount() const;
  float Extent(Axis axis, int itemCount) const;

  Vector2 cellSize{100};
  int columns = 0;  // 0: as many as fit.
};

}  // namespace tg
