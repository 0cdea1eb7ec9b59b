/*
 * Works out again the layouts that were marked as changed, each from the top of its tree down.
 * MarkDirty climbs to the outermost group that governs an object and queues it, and RebuildDirty
 * empties that queue. A rebuild finishes the horizontal axis for the whole branch before it starts
 * the vertical one. Groups measure their items through DemandOf, which may come back to a nested
 * group's PreferredSize, and then place them with DriveSpan.
 */
#include "engine/ui/layout.h"

#include "engine/base/lasting.h"

namespace tg {
namespace {

// Holds each root once, as MarkDirty looks before it adds. A root can go away while it waits, so
// RebuildDirty tests each one.
Lasting<std::vector<Ref<SceneObject>>> dirtyRoots;
// Driving items resizes them, which marks their root again. MarkDirty drops such marks while the
// root is this one, or it would queue itself in every round.
const SceneObject* rootBeingBuilt = nullptr;
int rebuildCount = 0;

// Accepts null, which LayoutRoot relies on when it asks for the parent of a topmost object.
template <class T>
T* Enabled(const SceneObject* object) {
  T* component = object ? object->GetComponent<T>() : nullptr;
  return component && component->IsEnabled() ? component : nullptr;
}

bool IsIgnored(const SceneObject* object) {
  const auto* element = Enabled<LayoutElement>(object);
  return element && element->IsIgnored();
}

bool IsFitted(const SceneObject* object, Axis axis) {
  const auto* fitter = object->GetComponent<SizeFitter>();
  return fitter && fitter->Fits(axis);
}

bool ControlsLayout(const SceneObject* object) {
  return Enabled<LayoutGroup>(object) || Enabled<SizeFitter>(object);
}

// An ignored child starts a layout of its own, since the group above neither measures nor places
// it. A row directly inside a column yields the column; a plain object between them ends the climb
// at the row.
SceneObject* LayoutRoot(SceneObject* object) {
  while (Enabled<LayoutGroup>(object->Parent()) && !IsIgnored(object)) object = object->Parent();
  return object;
}

// What a child of a group asks for along one axis.
struct Demand {
  float size = 0;
  float min = 0;
  float grow = 0;
  bool fills = false;
};

// An asked size is also the minimum, so such an item does not shrink when room is short. Asked 80
// with a minimum of 100 gives 100 for both; nothing asked, with content of 140, gives size 140 and
// minimum 100. A fitted axis passes over the asked size and goes by content.
Demand DemandOf(const RectTransform& item, Axis axis) {
  const auto* element = Enabled<LayoutElement>(item.Object());
  const bool isFitted = IsFitted(item.Object(), axis);
  const float asked = isFitted ? 0 : item.AskedSize()[axis];
  const float min = std::max(asked, element ? element->MinSize()[axis] : 0);
  const float size = asked > 0 ? min : std::max(min, Layout::ContentSize(*item.Object(), axis));
  return {size, min, element ? element->Grow() : 0, asked <= 0 && !isFitted};
}

// The outer group goes first, because an inner one divides the room that it has just been given.
void ArrangeBranch(const SceneObject& object, Axis axis) {
  auto* group = Enabled<LayoutGroup>(&object);
  if (!group) return;
  group->Arrange(axis);
  for (const RectTransform* item : group->Items()) ArrangeBranch(*item->Object(), axis);
}

void Rebuild(SceneObject& root) {
  ++rebuildCount;
  const SceneObject* outer = std::exchange(rootBeingBuilt, &root);
  RectTransform& rect = *RectTransform::Of(&root);
  // The root takes its fitted size before its items share it out. Widths are final before heights
  // are asked for, as the height of wrapped text depends on its width.
  for (Axis axis : kAxes) {
    if (IsFitted(&root, axis)) rect.DriveSize(axis, DemandOf(rect, axis).size);
    ArrangeBranch(root, axis);
  }
  rootBeingBuilt = outer;
}

}  // namespace

// Every layout that is waiting gets rebuilt here, not just this object's.
void Layout::RebuildNow(SceneObject* object) {
  MarkDirty(object);
  RebuildDirty();
}

float Layout::ContentSize(const SceneObject& object, Axis axis) {
  // An enabled group answers alone. Otherwise the largest element on the object decides, not the
  // sum of them.
  if (auto* group = Enabled<LayoutGroup>(&object)) return group->PreferredSize(axis);
  float size = 0;
  for (const auto& component : object.Components()) {
    auto* element = dynamic_cast<UiElement*>(component.get());
    if (element && element->IsEnabled()) size = std::max(size, element->PreferredSize(axis));
  }
  return size;
}

int Layout::RebuildCount() { return rebuildCount; }

// An inactive layout is marked when it is next enabled.
void Layout::MarkDirty(SceneObject* object) {
  if (!object->IsActive()) return;
  SceneObject* root = LayoutRoot(object);
  if (root == rootBeingBuilt || !ControlsLayout(root)) return;
  if (std::ranges::find(*dirtyRoots, root, &Ref<SceneObject>::Get) == dirtyRoots->end()) {
    dirtyRoots->push_back(root);
  }
}

void Layout::NoteResized(SceneObject* object) {
  if (ControlsLayout(object)) MarkDirty(object);
}

// One layout may resize another that lies inside it, so this goes round until all are at rest.
void Layout::RebuildDirty() {
  // Bounds layouts that keep resizing each other. Roots still queued after the last round wait for
  // the next call.
  constexpr int kMostRounds = 8;
  for (int round = 0; round < kMostRounds && !dirtyRoots->empty(); ++round) {
    // The queue is swapped for an empty one first, because Rebuild may add to it during the walk.
    for (SceneObject* root : std::exchange(*dirtyRoots, {})) {
      // The root is looked up again, since parents or groups may have changed after the mark.
      if (root && root->IsActive()) Rebuild(*LayoutRoot(root));
    }
  }
}

void LayoutElement::Describe(Fields& fields) {
  FIELD(minSize);
  FIELD(grow);
  FIELD(ignore);
}

void LayoutElement::SetMinSize(Vector2 size) {
  if (std::exchange(minSize, size) != size) SetLayoutDirty();
}

void SizeFitter::Describe(Fields& fields) {
  FIELD(horizontal);
  FIELD(vertical);
}

void LayoutGroup::Describe(Fields& fields) {
  FIELD(padding);
  FIELD(spacing);
  FIELD(align);
}

void LayoutGroup::SetPadding(const Insets& newPadding) {
  padding = newPadding;
  SetLayoutDirty();
}

void LayoutGroup::SetSpacing(float newSpacing) {
  spacing = newSpacing;
  SetLayoutDirty();
}

std::vector<RectTransform*> LayoutGroup::Items() const {
  std::vector<RectTransform*> items;
  for (const SceneObject* child : Object()->Children()) {
    // Looks at the child's own switch only, so a group can be measured while something above it is
    // off.
    if (!child->IsActiveSelf() || child->IsDestroyed() || IsIgnored(child)) continue;
    if (auto* rect = child->GetComponent<RectTransform>()) items.push_back(rect);
  }
  return items;
}

// With an inner rectangle from 10 to 210, centred, a length of 80 starts at 70. A length of 240
// starts at -10, so the overflow is shared between both sides.
float LayoutGroup::AlignedStart(Axis axis, float length) const {
  const Rect inner = InnerRect();
  return inner.min[axis] + (inner.Size()[axis] - length) * align.Center()[axis];
}

float LinearLayout::PreferredSize(Axis axis) {
  float size = 0;
  float gap = 0;
  for (const RectTransform* item : Items()) {
    const float demand = DemandOf(*item, axis).size;
    // The gap is 0 before the first item and the spacing from then on: three items of 50 with
    // spacing 10 make 170.
    size =
        axis == direction ? size + std::exchange(gap, Spacing()) + demand : std::max(size, demand);
  }
  return size + Padding().Total()[axis];
}

void LinearLayout::Arrange(Axis axis) { axis == direction ? ArrangeAlong() : ArrangeAcross(axis); }

void LinearLayout::ArrangeAlong() {
  const std::vector<RectTransform*> items = Items();
  std::vector<Demand> demands;
  Demand total;
  for (const RectTransform* item : items) {
    const Demand& demand = demands.emplace_back(DemandOf(*item, direction));
    total = {total.size + demand.size, total.min + demand.min, total.grow + demand.grow};
  }
  // Less than this is rounding, and must not make a text that was measured wrap.
  constexpr float kSlack = 0.01f;
  float length = Spacing() * static_cast<float>(std::ssize(items) - 1);
  const float room = InnerRect().Size()[direction] - length;
  for (Demand& demand : demands) {
    if (room < total.size - kSlack) {
      // All items give way by the same fraction of what they can spare. Minimums of 40 and 60,
      // sizes of 100 each and room for 150 give a fraction of 0.5, so 70 and 80.
      demand.size = Lerp(demand.min, demand.size, InverseLerp(total.min, total.size, room));
    } else if (total.grow > 0) {
      // With 100 left over, growth of 1 and 3 adds 25 and 75.
      demand.size += (room - total.size) * demand.grow / total.grow;
    }
    length += demand.size;
  }
  float start = AlignedStart(direction, length);
  for (size_t step = 0; step < items.size(); ++step) {
    // Positions grow upwards, so a column is filled from its last child at the bottom to its first
    // at the top.
    const size_t i = direction == kHorizontal ? step : items.size() - 1 - step;
    items[i]->DriveSpan(direction, start, demands[i].size);
    start += demands[i].size + Spacing();
  }
}

void LinearLayout::ArrangeAcross(Axis axis) {
  const float room = InnerRect().Size()[axis];
  for (RectTransform* item : Items()) {
    const Demand demand = DemandOf(*item, axis);
    // The minimum wins even over the room. In a room of 200, an open item takes 200, one that
    // asked for 80 keeps 80, and fitted content of 300 is cut to 200.
    const float size = std::max(demand.min, demand.fills ? room : std::min(room, demand.size));
    item->DriveSpan(axis, AlignedStart(axis, size), size);
  }
}

void Grid::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  FIELD(cellSize);
  FIELD(columns);
}

int Grid::ColumnCount() const {
  if (columns > 0) return columns;
  // One spacing is added because n cells have only n - 1 gaps: a width of 320 with cells of 100
  // and spacing 10 gives 330 / 110 = 3. The small addition below keeps rounding from losing a
  // column.
  const float fitting = (InnerRect().Width() + Spacing()) / (cellSize.x + Spacing());
  return std::max(1, static_cast<int>(fitting + 0.001f));
}

// Seven items at four per row, with cells of 100 and spacing 10, are 430 wide and, in two rows,
// 210 high. No items would give minus one spacing, hence the floor of 0.
float Grid::Extent(Axis axis, int itemCount) const {
  const int perRow = ColumnCount();
  const int cells =
      axis == kHorizontal ? std::min(itemCount, perRow) : (itemCount + perRow - 1) / perRow;
  return std::max(0.f, static_cast<float>(cells) * (cellSize[axis] + Spacing()) - Spacing());
}

float Grid::PreferredSize(Axis axis) {
  return Extent(axis, static_cast<int>(Items().size())) + Padding().Total()[axis];
}

void Grid::Arrange(Axis axis) {
  const std::vector<RectTransform*> items = Items();
  const int perRow = ColumnCount();
  const float extent = Extent(axis, static_cast<int>(items.size()));
  const float start = AlignedStart(axis, extent);
  const float step = cellSize[axis] + Spacing();
  for (int i = 0; RectTransform * item : items) {
    const int column = i % perRow, row = i / perRow;
    // Rows count down from the top edge: with an extent of 210 and a step of 110, row 0 starts at
    // 110 and row 1 at 0.
    const float offset = axis == kHorizontal ? step * static_cast<float>(column)
                                             : extent - cellSize.y - step * static_cast<float>(row);
    item->DriveSpan(axis, start + offset, cellSize[axis]);
    ++i;
  }
}

REGISTER_COMPONENT(LayoutElement);
REGISTER_COMPONENT(SizeFitter);
REGISTER_COMPONENT(Row);
REGISTER_COMPONENT(Column);
REGISTER_COMPONENT(Grid);

}  // namespace tg
