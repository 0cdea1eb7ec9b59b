// The base of everything that is drawn on a canvas. A subclass builds quads; the canvas tints,
// clips and batches them.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/ui_element.h"

namespace tg {

// Quads in the element's own space, in the order in which they are drawn.
class GraphicMesh {
 public:
  struct Piece {
    const Texture* texture = nullptr;
    const Material* material = nullptr;
    std::vector<BatchVertex> vertices;  // Every four go round a quad.
  };

  // Where to append quads that are drawn with these two, which must last until the next build.
  std::vector<BatchVertex>& Use(const Texture* texture, const Material* material = nullptr);
  // Appends to the piece last used.
  void AddQuad(const Rect& place, const Rect& uv, const Color& color = kWhite,
               const Vector4& extra = Vector4(0));
  void Clear() {
    pieces.clear();
    opaquePart.reset();
  }
  const std::vector<Piece>& Pieces() const { return pieces; }

  // Where an opaque graphic hides what lies behind, if that is less than all of its quads.
  std::optional<Rect> opaquePart;

 private:
  std::vector<Piece> pieces;
};

class Graphic : public UiElement {
 public:
  bool raycastTarget = false;  // Whether it keeps touches from what lies under it.
  // A promise that nothing shows through it, which spares the world's drawing where it lies.
  bool isOpaque = false;

  // Multiplies the built colours; changing it rebuilds nothing.
  const Color& GetColor() const { return color; }
  void SetColor(const Color& newColor) { color = newColor; }
  void SetAlpha(float alpha) { color.a = alpha; }

  // Builds it first if it was marked dirty or its rectangle has changed.
  const GraphicMesh& GetMesh();
  // What a player would read here, without tags.
  virtual std::string VisibleText() { return {}; }

  void Describe(Fields& fields) override;
  bool StopsTouches() const override { return raycastTarget; }
  virtual void Submit(DrawList& list, const Inherited& inherited, const Vector3& sortPoint);

 protected:
  // `mesh` comes empty. The area to fill is `GetRectTransform()->LocalRect()`.
  virtual void Build(GraphicMesh& mesh) = 0;
  void SetDirty() { isDirty = true; }
  // What the built colours are multiplied by.
  virtual Color Tint() const { return color; }

 private:
  Color color = kWhite;
  GraphicMesh builtMesh;
  Rect builtRect{};
  bool isDirty = true;
};

}  // namespace tg
