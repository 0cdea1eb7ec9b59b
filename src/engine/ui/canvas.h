// The root of a tree of interface elements. It lies over the picture, in front of a camera, or in
// the world. A canvas inside another only gives its branch a sorting order of its own.
#pragma once

#include <chrono>

#include "engine/render/draw_list.h"
#include "engine/ui/ui_element.h"

namespace tg {

class Canvas : public UiElement, public DrawSource {
 public:
  // On an overlay, world units are screen pixels.
  enum class Mode { Overlay, Camera, World };
  // A screen canvas is scaled so that this much always fits; the rest is extra height or width.
  static constexpr Vector2 kReferenceResolution{1080, 1920};

  using Visitor = std::function<void(UiElement&, const Inherited&)>;

  // Painting pictures may take this much of a drawn frame, or one picture if that takes longer.
  static inline std::chrono::milliseconds paintingPerFrame{6};

  // The nearest canvas on or above the object; null if there is none.
  static Canvas* Above(const SceneObject* object) { return object->GetComponentInParent<Canvas>(); }
  // The outermost enabled canvases, in the order in which they were enabled.
  static std::vector<Canvas*> Roots();
  // Brings every canvas and layout up to date now, as the end of each frame does.
  static void UpdateAll();

  const Canvas* Root() const;
  Mode GetMode() const { return Root()->mode; }
  // Null for an overlay. Where none was given, the main camera.
  Camera* GetCamera() const;
  bool HasOwnCamera() const { return camera; }
  void SetCamera(Camera* newCamera);
  void SetPlaneDistance(float distance);
  // Higher orders are drawn later and touched first. Overlays come after all cameras.
  int SortingOrder() const;
  void SetSortingOrder(int order) { sortingOrder = order; }
  // One step above the canvas that holds `other`, if there is one.
  void SortAbove(const SceneObject* other);
  // Screen pixels per unit of a screen canvas.
  static float ScaleFactor();

  Vector2 WorldToScreen(const Vector3& world) const;
  Ray ScreenToRay(Vector2 screen) const;
  // Where an object is on screen, whichever kind of canvas holds it; for one in no canvas, as the
  // main camera sees it. This is also its world position on any overlay.
  static Vector2 ScreenPointOf(const SceneObject* object);

  // Whether a camera, or the overlay, shows it now.
  bool IsShown() const;
  // Every enabled element that is active, in drawing order.
  void Visit(const Visitor& visitor) const;

  void Describe(Fields& fields) override;
  void Affect(Inherited& inherited) const override;
  void Draw(DrawList& list) override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void FitToScreen();
  void FaceCamera(const Camera& viewer);

  Mode mode = Mode::Overlay;
  Ref<Camera> camera;
  float planeDistance = 30;
  std::optional<int> sortingOrder;
};

}  // namespace tg
