// Rich text (see rich_text.h) in a rectangle. It wraps, and shrinks to fit if it may; text that
// still does not fit, and letters that no font has, are logged as errors.
#pragma once

#include "engine/render/material.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace tg {

class Text : public Graphic {
 public:
  const std::string& GetText() const { return text; }
  // The same text again costs nothing.
  void SetText(std::string_view markup);
  // For text from outside, such as a name: nothing in it is read as a tag, and it is no error if it
  // overflows or has letters that are missing.
  void SetPlainText(std::string_view plain);

  float FontSize() const { return fontSize; }
  float MinFontSize() const { return minFontSize > 0 ? minFontSize : fontSize; }
  void SetAutoSize(float minSize, float maxSize);

  // A material of the shader "text", with "_FaceColor", "_OutlineColor" and "_UnderlayColor".
  const Material* GetFontMaterial() const;
  void SetFontMaterial(Held<Material> material);
  // This text's own copy, made on first use, so that changing it affects no other text.
  Material& OwnFontMaterial();

  // The lines as they now fall in the rectangle.
  const TextLayout& GetLayout();
  // How many times any text has been shaped or broken into lines.
  static int RebuildCount();
  // Has the pictures of the icons in the texts under `root`, hidden ones too, uploaded as the next
  // frame is drawn, so that a text that shows one later is drawn without that wait.
  static void PrepareIcons(const SceneObject& root);

  void Describe(Fields& fields) override;
  void OnCreated() override;
  float PreferredSize(Axis axis) override;
  std::string VisibleText() override;

 protected:
  void Build(GraphicMesh& mesh) override;

 private:
  // A glyph and the point on the baseline where it stands.
  struct Placed {
    const ShapedGlyph* glyph;
    Vector2 pen;
  };

  const ShapedText& Shaped();
  void Reshape();
  void ReportOverflow();
  std::vector<Placed> PlaceGlyphs();
  void AddLetters(GraphicMesh& mesh, std::span<const Placed> glyphs) const;
  void AddIcons(GraphicMesh& mesh, std::span<const Placed> glyphs) const;

  std::string text;
  std::string language;  // Empty for the player's.
  float fontSize = 48;   // Reference pixels to the em.
  float minFontSize = 0;
  bool wrap = true;
  Anchor align;
  Held<Material> fontMaterial;
  std::shared_ptr<Material> ownMaterial;

  std::optional<ShapedText> shaped;
  std::optional<TextBox> layoutBox;
  TextLayout layout;
  bool isFromOutside = false;
  bool reportedOverflow = false;
};

}  // namespace tg
