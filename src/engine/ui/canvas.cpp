/*
 * Places the outermost canvases on the screen or before their camera, and walks the tree under
 * each to draw it. `UpdateAll` fits these roots and then rebuilds layouts; `Draw` takes a draw
 * list and walks the branch, handing down what elements inherit. A nested canvas does not draw
 * itself, since the walk from its root reaches it. Camera and mode come from the root, while a
 * sorting order comes from the nearest canvas that has one.
 */
#include "engine/ui/canvas.h"

#include <chrono>
#include <map>

#include "engine/base/device.h"
#include "engine/base/lasting.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace tg {
namespace {

Lasting<std::vector<Ref<Canvas>>> enabledCanvases;

// `inherited` is a copy, so what an element changes reaches its descendants but not the branches
// beside it.
void VisitBranch(const SceneObject& object, Inherited inherited, const Canvas::Visitor& visitor) {
  if (!object.IsActiveSelf() || object.IsDestroyed()) return;
  constexpr size_t kMostElements = 16;
  std::array<UiElement*, kMostElements> elements;
  size_t count = 0;
  for (const auto& component : object.Components()) {
    auto* element = dynamic_cast<UiElement*>(component.get());
    // Elements past the sixteenth are passed over: they neither affect the branch nor get visited.
    if (!element || count == kMostElements) continue;
    if (element->IsActiveAndEnabled()) {
      elements[count++] = element;
    } else if (dynamic_cast<Canvas*>(element)) {
      // A disabled canvas hides its whole branch. Nothing has been visited yet, so its neighbours
      // on the object are left out too.
      return;
    }
  }
  // These effects come before the first visit, so an element also sees those of components listed
  // after it.
  for (UiElement* element : std::span(elements.data(), count)) element->Affect(inherited);
  for (UiElement* element : std::span(elements.data(), count)) visitor(*element, inherited);
  for (int i = 0; i < object.ChildCount(); ++i) VisitBranch(*object.Child(i), inherited, visitor);
}

bool MayPaint() {
  static long frame = -1;
  static std::chrono::steady_clock::time_point start;
  if (std::exchange(frame, Time::FrameCount()) != frame) {
    start = std::chrono::steady_clock::now();
    return true;
  }
  // Checked only before a picture starts: with 6 ms, one begun after 5 is finished even if it
  // takes 4 more, and the next waits. All canvases share the clock.
  return std::chrono::steady_clock::now() - start < Canvas::paintingPerFrame;
}

// A picture in a group that is coming into sight is painted while the frame allows, and the group
// waits unseen for the rest; any other is painted at once, as nothing would hide its absence.
void PaintPictures(const Canvas& canvas) {
  std::map<const CanvasGroup*, bool> groups;  // whether some picture in it waits
  canvas.Visit([&](UiElement& element, const Inherited& inherited) {
    const CanvasGroup* group = inherited.outermostGroup;
    if (group && !group->MayWait()) group = nullptr;
    // Entered even if nothing waits, so that the loop at the end can tell the group to stop
    // waiting.
    if (group) groups.try_emplace(group, false);
    auto* graphic = dynamic_cast<Graphic*>(&element);
    if (!graphic) return;
    for (const GraphicMesh::Piece& piece : graphic->GetMesh().Pieces()) {
      if (!piece.texture || piece.texture->IsPainted()) continue;
      if (!group || MayPaint()) {
        piece.texture->Gpu();
      } else {
        groups[group] = true;
      }
    }
  });
  for (const auto& [group, someWait] : groups) group->WaitForPictures(someWait);
}

Canvas* Outer(const Canvas& canvas) {
  const SceneObject* parent = canvas.Object()->Parent();
  return parent ? Canvas::Above(parent) : nullptr;
}

}  // namespace

void Canvas::Describe(Fields& fields) {
  // Comes before `mode` is read, so that a mode given beside the camera wins.
  if (fields.Has("camera")) mode = Mode::Camera;
  FIELD(mode);
  FIELD(camera);
  FIELD(planeDistance);
  FIELD(sortingOrder);
}

std::vector<Canvas*> Canvas::Roots() {
  std::vector<Canvas*> roots;
  for (Canvas* canvas : *enabledCanvases) {
    if (canvas && !Outer(*canvas)) roots.push_back(canvas);
  }
  return roots;
}

void Canvas::UpdateAll() {
  for (Canvas* canvas : Roots()) canvas->FitToScreen();
  Layout::RebuildDirty();
}

const Canvas* Canvas::Root() const {
  const Canvas* outer = Outer(*this);
  return outer ? outer->Root() : this;
}

Camera* Canvas::GetCamera() const {
  const Canvas& root = *Root();
  if (root.mode == Mode::Overlay) return nullptr;
  return root.camera ? root.camera.Get() : Camera::Main();
}

void Canvas::SetCamera(Camera* newCamera) {
  camera = newCamera;
  FitToScreen();
}

void Canvas::SetPlaneDistance(float distance) {
  planeDistance = distance;
  FitToScreen();
}

int Canvas::SortingOrder() const {
  const Canvas* outer = Outer(*this);
  // The nearest order replaces the outer ones and is not added to them: 2 inside 5 gives 2.
  return sortingOrder.value_or(outer ? outer->SortingOrder() : 0);
}

void Canvas::SortAbove(const SceneObject* other) {
  if (const Canvas* below = Above(other)) sortingOrder = below->SortingOrder() + 1;
}

float Canvas::ScaleFactor() {
  // A screen of 2160 by 2880 fits 2 times across and 1.5 times up, so the factor is 1.5 and the
  // canvas measures 1440 by 1920.
  const Vector2 fit = Screen::Size() / kReferenceResolution;
  return std::min(fit.x, fit.y);
}

Vector2 Canvas::WorldToScreen(const Vector3& world) const {
  const Camera* viewer = GetCamera();
  return viewer ? viewer->WorldToScreenPoint(world) : world;
}

Ray Canvas::ScreenToRay(Vector2 screen) const {
  const Camera* viewer = GetCamera();
  return viewer ? viewer->ScreenPointToRay(screen) : Ray{{screen, 0}, kForward};
}

Vector2 Canvas::ScreenPointOf(const SceneObject* object) {
  if (const Canvas* canvas = Above(object)) return canvas->WorldToScreen(object->Position());
  const Camera* viewer = Camera::Main();
  return viewer ? viewer->WorldToScreenPoint(object->Position()) : object->Position();
}

bool Canvas::IsShown() const {
  const Camera* viewer = GetCamera();
  // Without a camera, a canvas in camera mode counts as shown, because `FitToScreen` then lays it
  // out as an overlay.
  return viewer ? viewer->IsActiveAndEnabled() : GetMode() != Mode::World;
}

void Canvas::Visit(const Visitor& visitor) const { VisitBranch(*Object(), {}, visitor); }

void Canvas::Affect(Inherited& inherited) const {
  if (sortingOrder) inherited.sortingOrder = *sortingOrder;
}

void Canvas::Draw(DrawList& list) {
  const Camera* viewer = list.GetCamera();
  const bool belongs =
      mode == Mode::World ? viewer && viewer->Sees(Object()->GetLayer()) : viewer == GetCamera();
  if (!belongs || Outer(*this)) return;
  const Vector3 sortPoint = viewer ? Object()->Position() : Vector3(0);
  // Must precede the walk below, which skips the groups that this leaves waiting.
  if (list.PicturesMayWait()) PaintPictures(*this);
  Visit([&](UiElement& element, const Inherited& inherited) {
    if (inherited.outermostGroup && inherited.outermostGroup->IsWaiting()) return;
    if (auto* graphic = dynamic_cast<Graphic*>(&element)) {
      graphic->Submit(list, inherited, sortPoint);
    }
  });
}

void Canvas::OnEnabled() {
  enabledCanvases->push_back(this);
  SetDrawing(true);
  FitToScreen();
}

void Canvas::OnDisabled() {
  std::erase_if(*enabledCanvases, [this](Canvas* canvas) { return !canvas || canvas == this; });
  SetDrawing(false);
}

// In front of no camera at all, a canvas lies over the picture instead.
void Canvas::FitToScreen() {
  if (mode == Mode::World || Outer(*this)) return;
  // The size must be set before `FaceCamera`, which divides by its height.
  GetRectTransform()->SetSize(Screen::Size() / ScaleFactor());
  if (const Camera* viewer = GetCamera()) return FaceCamera(*viewer);
  Object()->SetLocalScale(Vector3(ScaleFactor()));
  Object()->SetPosition({Screen::Size() / 2.f, 0});
}

void Canvas::FaceCamera(const Camera& viewer) {
  const SceneObject& eye = *viewer.Object();
  const float worldHeight = viewer.ViewSizeAt(planeDistance).y;
  // If the view is 19.2 units high at that distance, a canvas 1920 units high gets a scale of
  // 0.01.
  Object()->SetLocalScale(Vector3(worldHeight / GetRectTransform()->Size().y));
  Object()->SetRotation(eye.Rotation());
  Object()->SetPosition(eye.Position() + eye.Forward() * planeDistance);
}

REGISTER_COMPONENT(Canvas);

}  // namespace tg
