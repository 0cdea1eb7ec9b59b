#include "engine/ui/image.h"

#include "engine/text/sprite.h"

namespace tg {
namespace {

constexpr Rect kWholeTexture{Vector2(0), Vector2(1)};

Rect Fitted(const Rect& room, Vector2 shape) {
  const Vector2 scale = room.Size() / shape;
  const Vector2 half = shape * std::min(scale.x, scale.y) / 2.f;
  return {room.Center() - half, room.Center() + half};
}

// A corner of a shape within the box, from its middle towards `direction` (-1 to 1 on each axis,
// kept within), showing the part of the sprite that lies there.
void AddCorner(std::vector<BatchVertex>& vertices, const Rect& place, const Rect& uv,
               Vector2 direction) {
  const Vector2 at = glm::clamp(direction * 0.5f + 0.5f, 0.0f, 1.0f);
  vertices.push_back({{glm::mix(place.min, place.max, at), 0}, glm::mix(uv.min, uv.max, at)});
}

// A fan of eighths of the square; each quad has two corners at the centre.
void AddSector(std::vector<BatchVertex>& vertices, const Rect& place, const Rect& uv, float turn) {
  const auto add = [&](Vector2 direction) { AddCorner(vertices, place, uv, direction); };
  const auto rim = [](float fraction) {
    const Vector2 way(std::sin(fraction * 2 * kPi), std::cos(fraction * 2 * kPi));
    return way / std::max(std::abs(way.x), std::abs(way.y));
  };
  constexpr float kEighth = 0.125f;
  for (float from = 0; from < turn; from += kEighth) {
    add(Vector2(0));
    add(rim(from));
    add(rim(std::min(from + kEighth, turn)));
    add(Vector2(0));
  }
}

// Sixteen sides whose edges touch the ellipse: turned by half a side, so that the corners stay
// within the box, on its edges at most. Four corners go round a pair of the fan's triangles.
void AddRound(std::vector<BatchVertex>& vertices, const Rect& place, const Rect& uv) {
  constexpr int kSides = 16;
  const float reach = 1 / std::cos(kPi / kSides);
  const auto add = [&](Vector2 direction) { AddCorner(vertices, place, uv, direction); };
  const auto corner = [&](int i) {
    const float angle = (static_cast<float>(i) + 0.5f) * 2 * kPi / kSides;
    return Vector2(std::cos(angle), std::sin(angle)) * reach;
  };
  for (int i = 0; i < kSides; i += 2) {
    add(Vector2(0));
    add(corner(i));
    add(corner(i + 1));
    add(corner(i + 2));
  }
}

}  // namespace

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  FIELD(sprite);
  FIELD(material);
  FIELD(fill);
  FIELD(fillAmount);
  FIELD(borderScale);
  FIELD(preserveAspect);
}

void Image::SetSprite(const Sprite* newSprite) {
  if (std::exchange(sprite, newSprite) == newSprite) return;
  SetDirty();
  SetLayoutDirty();
}

void Image::SetOverrideSprite(const Sprite* newSprite) {
  if (std::exchange(overrideSprite, newSprite) != newSprite) SetDirty();
}

// Not a number counts as empty.
void Image::SetFillAmount(float amount) {
  amount = amount > 0 ? std::min(amount, 1.f) : 0;
  if (fill == Fill::None) fill = Fill::Horizontal;
  if (std::exchange(fillAmount, amount) != amount) SetDirty();
}

void Image::SetMaterial(Held<Material> newMaterial) {
  material = std::move(newMaterial);
  SetDirty();
}

Material* Image::OwnMaterial() {
  if (!material) return nullptr;
  if (material.Get() != ownMaterial.get()) SetMaterial(ownMaterial = material->Copy());
  return ownMaterial.get();
}

// A sliced sprite is a backing for something else, and asks for no room of its own.
float Image::PreferredSize(Axis axis) {
  return sprite && !sprite->HasBorder() ? sprite->Size()[axis] : 0;
}

Rect Image::FilledPart(Rect whole) const {
  if (fill == Fill::Horizontal) whole.max.x = Lerp(whole.min.x, whole.max.x, fillAmount);
  if (fill == Fill::Vertical) whole.max.y = Lerp(whole.min.y, whole.max.y, fillAmount);
  return whole;
}

void Image::Build(GraphicMesh& mesh) {
  const Sprite* shown = overrideSprite ? overrideSprite : sprite;
  Rect place = GetRectTransform()->LocalRect();
  if (place.Width() <= 0 || place.Height() <= 0 || (fill != Fill::None && fillAmount <= 0)) return;
  if (shown && preserveAspect) place = Fitted(place, shown->Size());
  const Rect uv = shown ? shown->Uv() : kWholeTexture;
  std::vector<BatchVertex>& vertices = mesh.Use(shown ? shown->GetTexture() : nullptr, material);
  if (fill == Fill::Radial) {
    AddSector(vertices, place, uv, fillAmount);
  } else if (shown && shown->HasBorder()) {
    BuildSliced(mesh, *shown, place);
  } else if (shown && shown->IsRound() && fill == Fill::None) {
    AddRound(vertices, place, uv);
  } else {
    mesh.AddQuad(FilledPart(place), FilledPart(uv));
  }
  for (BatchVertex& vertex : vertices) {
    vertex.extra = {place.Size(), (Vector2(vertex.position) - place.min) / place.Size()};
  }
}

// In a small rectangle the corners shrink evenly and stay round. A partly filled bar keeps both
// of its ends.
void Image::BuildSliced(GraphicMesh& mesh, const Sprite& shown, Rect place) const {
  const Vector4 edges = shown.Border();
  const Insets border{{edges[0], edges[3]}, {edges[2], edges[1]}};
  const Vector2 room = place.Size() / glm::max(border.Total(), 1e-3f);
  const float evenScale = std::min({borderScale, room.x, room.y});
  place = FilledPart(place);
  const Vector2 scale = glm::min(place.Size() / glm::max(border.Total(), 1e-3f), evenScale);
  const Vector2 uvPerUnit = shown.Uv().Size() / shown.Size();
  const auto cuts = [&](const Rect& outer, Vector2 unit) {
    return std::array{outer.min, outer.min + border.min * unit, outer.max - border.max * unit,
                      outer.max};
  };
  const auto at = cuts(place, scale);
  const auto uv = cuts(shown.Uv(), uvPerUnit);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect cell{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}};
      // The corners and edges of a surface are round or shaded, so only its middle hides for sure.
      if (x == 1 && y == 1) mesh.opaquePart = cell;
      if (cell.Width() <= 0 || cell.Height() <= 0) continue;
      mesh.AddQuad(cell, {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}});
    }
  }
}

REGISTER_COMPONENT(Image);

}  // namespace tg
