/*
 * Draws rich text as textured quads from two cached results: the shaped glyphs, which depend on
 * text and language, and the lines, which depend on those glyphs and on the box. `Shaped` and
 * `GetLayout` fill them on demand. `Reshape` drops both, while a new rectangle or font size keeps
 * the glyphs and is noticed as a box that differs. `Build` reports overflow, places the glyphs on
 * their baselines, then adds the letters and after them the icons.
 */
#include "engine/text/text.h"

#include "engine/render/renderer.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/localization.h"
#include "engine/text/rich_text.h"
#include "engine/text/sprite.h"

namespace tg {
namespace {

constexpr char kDefaultMaterial[] = "text_plain";
constexpr char kIconMaterial[] = "text_icon";

// In ems. Lines are centred on their capitals, which is what the eye expects on a button.
constexpr float kCapitalsMiddle = 0.38f;
constexpr float kIconSize = 1.25f;

// All of one layer is drawn before the next, so that no outline covers a neighbour's face. The
// shader knows them by these numbers.
enum GlyphLayer { kUnderlay = 1, kOutline = 2, kFace = 3 };

int rebuildCount = 0;

}  // namespace

void Text::Describe(Fields& fields) {
  Graphic::Describe(fields);
  FIELD(text);
  FIELD(language);
  fields.Add("size", fontSize);
  fields.Add("minSize", minFontSize);
  FIELD(wrap);
  FIELD(align);
  fields.Add("style", fontMaterial);
  // Called for the errors that shaping logs; the result is not used here.
  if (Fields::IsBaking()) Shaped();
}

void Text::OnCreated() {
  Graphic::OnCreated();
  Localization::OnLanguageChanged.Add(this, &Text::Reshape);
}

void Text::SetText(std::string_view markup) {
  isFromOutside = false;
  if (text == markup) return;
  text = markup;
  Reshape();
}

void Text::SetPlainText(std::string_view plain) {
  SetText(EscapeRichText(plain));
  // Set after `SetText`, which clears it. `Shaped` and `ReportOverflow` read it to keep quiet
  // about this text.
  isFromOutside = true;
}

// The box has to go as well: `GetLayout` compares boxes alone, so new text in an unchanged
// rectangle would keep the old lines, whose indices belong to the old glyphs.
void Text::Reshape() {
  shaped.reset();
  layoutBox.reset();
  SetDirty();
  SetLayoutDirty();
}

// The shaped glyphs are measured in ems and stay valid. Both sizes are part of the layout's box,
// so the next `GetLayout` breaks the lines anew.
void Text::SetAutoSize(float minSize, float maxSize) {
  if (minSize == minFontSize && maxSize == fontSize) return;
  minFontSize = minSize;
  fontSize = maxSize;
  SetDirty();
  SetLayoutDirty();
}

const Material* Text::GetFontMaterial() const {
  return fontMaterial ? fontMaterial.Get() : Assets::Find<Material>(kDefaultMaterial);
}

void Text::SetFontMaterial(Held<Material> material) {
  if (material.Get() == fontMaterial.Get()) return;
  fontMaterial = std::move(material);
  SetDirty();
}

Material& Text::OwnFontMaterial() {
  // A material set since the last copy makes the pointers differ, and it is copied in turn. The
  // first test covers a text with neither material, where both pointers are null and so equal.
  if (!ownMaterial || ownMaterial.get() != fontMaterial.Get()) {
    ownMaterial = GetFontMaterial()->Copy();
    SetFontMaterial(ownMaterial);
  }
  return *ownMaterial;
}

const ShapedText& Text::Shaped() {
  if (shaped) return *shaped;
  ++rebuildCount;
  const std::string& code = language.empty() ? Localization::CurrentLanguageCode() : language;
  shaped = ShapeText(text, Font::FacesFor(code), code);
  // The errors below come once per shaping, since a cached result returns at the top.
  if (isFromOutside) return *shaped;
  for (const char32_t letter : shaped->missingLetters) {
    LogError("Missing glyph U+{:04X} in '{}'", static_cast<uint32_t>(letter), text);
  }
  for (const std::string& icon : shaped->icons) {
    if (!Assets::Find<Sprite>(icon)) LogError("Missing sprite '{}' in '{}'", icon, text);
  }
  return *shaped;
}

const TextLayout& Text::GetLayout() {
  const Vector2 size = GetRectTransform()->Size();
  const TextBox box{size.x, size.y, MinFontSize(), fontSize, wrap};
  if (layoutBox != box) {
    ++rebuildCount;
    layoutBox = box;
    layout = FitText(Shaped().glyphs, box);
  }
  return layout;
}

int Text::RebuildCount() { return rebuildCount; }

void Text::PrepareIcons(const SceneObject& root) {
  for (Text* text : root.GetComponentsInChildren<Text>(Inactive::Include)) {
    // Spares the texts without icons from being shaped.
    if (text->text.find("<sprite") == std::string::npos) continue;
    for (const std::string& icon : text->Shaped().icons) {
      if (const Sprite* sprite = Assets::Find<Sprite>(icon)) {
        Renderer::Prepare(sprite->GetTexture());
      }
    }
  }
}

// Measures at the full font size, not the fitted one, and leaves the cached layout alone. The
// width is that of lines which end at written line breaks only; the height of wrapped text follows
// from the rectangle's present width.
float Text::PreferredSize(Axis axis) {
  if (axis == kHorizontal) return BreakLines(Shaped().glyphs, fontSize, kInfinity).Width();
  const float width = wrap ? GetRectTransform()->Size().x : kInfinity;
  return BreakLines(Shaped().glyphs, fontSize, width).Height();
}

std::string Text::VisibleText() {
  ReportOverflow();
  return StripRichText(text);
}

// Only for text that is being looked at: until then its rectangle may not be settled.
void Text::ReportOverflow() {
  const TextLayout& lines = GetLayout();
  const bool overflows = !lines.Fits(*layoutBox) && !isFromOutside;
  // Logs when the text begins to overflow, and again only after it has fitted in between.
  if (overflows && !reportedOverflow) {
    LogError("Text overflows its {:.0f}x{:.0f} box at {}: '{}'", layoutBox->width,
             layoutBox->height, Object()->Path(), StripRichText(text));
  }
  reportedOverflow = overflows;
}

void Text::Build(GraphicMesh& mesh) {
  ReportOverflow();
  const std::vector<Placed> glyphs = PlaceGlyphs();
  AddLetters(mesh, glyphs);
  AddIcons(mesh, glyphs);
}

std::vector<Text::Placed> Text::PlaceGlyphs() {
  const Rect rect = GetRectTransform()->LocalRect();
  const Vector2 toward = align.Center();
  // `GetLayout` comes before any use of `layout` or `shaped` here. It leaves both filled, as they
  // are reset together.
  const float em = GetLayout().fontSize;
  const float top = rect.max.y - (rect.Height() - layout.Height()) * (1 - toward.y);
  // Half a first line is 0.55 em, and the baseline lies 0.38 below the middle of the capitals, so
  // it comes 0.93 em under the top.
  Vector2 pen(0, top - (kFirstLineHeight / 2 + kCapitalsMiddle) * em);

  std::vector<Placed> placed;
  for (const TextLine& line : layout.lines) {
    pen.x = rect.min.x + (rect.Width() - line.width * em) * toward.x;
    for (size_t i = line.begin; i < line.end; ++i) {
      const ShapedGlyph& glyph = shaped->glyphs[i];
      // The offsets move this glyph alone; the pen goes on by the advance.
      placed.push_back({&glyph, pen + Vector2(glyph.offsetX, glyph.offsetY) * em});
      pen.x += glyph.advance * em;
    }
    pen.y -= kLineHeight * em;
  }
  return placed;
}

// A tag's colour travels beside the vertex colour, so that it replaces the text's own colour
// instead of being multiplied by it. The layer's sign tells the shader whether there is one.
void Text::AddLetters(GraphicMesh& mesh, std::span<const Placed> glyphs) const {
  const Material* material = GetFontMaterial();
  const float em = layout.fontSize;
  for (const GlyphLayer layer : {kUnderlay, kOutline, kFace}) {
    for (const auto& [glyph, pen] : glyphs) {
      if (glyph->kind != ShapedGlyph::Kind::Letter) continue;
      const AtlasGlyph& shape = FindGlyph(*glyph->face, glyph->id);
      if (!shape.texture) continue;
      const Color tag = glyph->color.value_or(kWhite);
      mesh.Use(shape.texture, material);
      Rect place{pen + shape.bounds.min * em, pen + shape.bounds.max * em};
      if (layer == kUnderlay) {
        // Scaled by the em, so that the underlay keeps its proportion when the text shrinks.
        const Vector2 drop = Vector2(material->GetVector("_UnderlayOffset")) * em;
        place = {place.min + drop, place.max + drop};
      }
      // The tag's alpha goes into the vertex colour and the rest of it into the vector. A face in
      // a coloured tag has -3 as its last component, one without has 3.
      mesh.AddQuad(place, shape.uv, WithAlpha(kWhite, tag.a),
                   Vector4(Vector3(tag), glyph->color ? -layer : layer));
    }
  }
}

void Text::AddIcons(GraphicMesh& mesh, std::span<const Placed> glyphs) const {
  const float em = layout.fontSize;
  for (const auto& [glyph, pen] : glyphs) {
    if (glyph->kind != ShapedGlyph::Kind::Icon) continue;
    const auto* sprite = Assets::Find<Sprite>(shaped->icons[glyph->id]);
    // A missing sprite leaves a gap, as `PlaceGlyphs` has already counted its advance.
    if (!sprite) continue;
    const Vector2 middle = pen + Vector2(kIconAdvance / 2, kCapitalsMiddle) * em;
    mesh.Use(sprite->GetTexture(), Assets::Find<Material>(kIconMaterial));
    mesh.AddQuad({middle - kIconSize * em / 2, middle + kIconSize * em / 2}, sprite->Uv());
  }
}

REGISTER_COMPONENT(Text);

}  // namespace tg
