// Reads the parts of a model recipe (docs/models.md). A part goes through these stages in order;
// each claims its own keys and reports its own faults.
#pragma once

#include "bake/models/surface.h"
#include "engine/assets/fields.h"

namespace tg {

// What a part takes over from the group that holds it, unless it says otherwise.
struct PartStyle {
  Color color = kWhite;
  std::string material = "Toon";
  std::optional<float> crease;  // Degrees.
  std::optional<int> sides;
  float glow = 0;
  float outline = 1;

  void Describe(Fields& fields);
};

// Planes across the axes. Each that is given names the side of it that is meant.
struct Sides {
  std::optional<float> left, right, below, above, front, back;

  void Describe(Fields& fields) {
    FIELD(left);
    FIELD(right);
    FIELD(below);
    FIELD(above);
    FIELD(front);
    FIELD(back);
  }
};

struct Part {
  Fields& fields;
  PartStyle style;
  const Surface& earlier;  // The parts before it in its group, which it may be laid on.
  Surface surface;
  float crease = 50;  // The shape's own liking.

  template <class T>
  std::optional<T> Get(std::string_view key) const {
    std::optional<T> value;
    fields.Add(key, value);
    return value;
  }
  template <class T>
  T Get(std::string_view key, T fallback) const {
    fields.Add(key, fallback);
    return fallback;
  }
  int Sides(int fallback) const { return std::max(style.sides.value_or(fallback), 3); }
  int Seed() const { return Get("seed", 0); }
};

enum class RecipeAxis { x, y, z, around, out };

Surface BuildPart(Fields& fields, const PartStyle& inherited, const Surface& earlier);

void MakeShape(Part& part);
void Deform(Part& part);
void Paint(Part& part);
void Place(Part& part);
void Repeat(Part& part);

}  // namespace tg
