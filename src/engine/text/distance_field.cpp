/*
 * Finds, for every field pixel, the nearest point on the shape's edge and writes the signed
 * distance as a byte. NearestEdges seeds the cells beside each edge crossing with its exact
 * position, then spreads those points in one sweep down and one up. MakeDistanceField takes the
 * sign from the coverage at the pixel's centre.
 */
#include "engine/text/distance_field.h"

#include "engine/base/math.h"

namespace tg {
namespace {

constexpr int kScale = Coverage::kOversampling;
constexpr float kHalfCovered = 127.5f;

// For every pixel of the field, whose centres lie on whole numbers, the nearest point of the edge.
class NearestEdges {
 public:
  explicit NearestEdges(const Coverage& shape)
      : width(shape.width / kScale), height(shape.height / kScale), cells(width * height) {
    for (int y = 0; y + 1 < shape.height; ++y) {
      for (int x = 0; x + 1 < shape.width; ++x) {
        SeedCrossing({x, y}, {1, 0}, shape.At(x, y), shape.At(x + 1, y));
        SeedCrossing({x, y}, {0, 1}, shape.At(x, y), shape.At(x, y + 1));
      }
    }
    for (int y = 1; y + 1 < height; ++y) SweepRow(y, -1);
    for (int y = height - 2; y > 0; --y) SweepRow(y, 1);
  }

  float Distance(int x, int y) const { return std::sqrt(cells[y * width + x].squaredDistance); }

  const int width;
  const int height;

 private:
  struct Cell {
    Vector2 point{kInfinity};
    float squaredDistance = kInfinity;
  };

  void Offer(int x, int y, Vector2 point) {
    Cell& cell = cells[y * width + x];
    const float squaredDistance = SquaredLength(point - Vector2(x, y));
    // A cell not yet reached holds an infinite point, which never wins here, so borrowing from it
    // does no harm.
    if (squaredDistance < cell.squaredDistance) cell = {point, squaredDistance};
  }

  void SeedCrossing(Vector2 from, Vector2 step, float here, float next) {
    if ((here > kHalfCovered) == (next > kHalfCovered)) return;
    // Places the edge where coverage, taken as linear between the two centres, passes one half:
    // from 0 to 255 that is midway.
    const Vector2 crossing = from + step * (kHalfCovered - here) / (next - here);
    // Centres lie on whole numbers in both grids, hence the two halves: 1.5, the middle of large
    // pixels 0 to 3, maps to field position 0.
    const Vector2 point = (crossing + 0.5f) / static_cast<float>(kScale) - 0.5f;
    const glm::ivec2 corner = point;
    for (int i = 0; i < 4; ++i) Offer(corner.x + i % 2, corner.y + i / 2, point);
  }

  // Takes over what the row that was swept before knows, then passes it both ways along this one.
  void SweepRow(int y, int towardsSwept) {
    const auto borrow = [&](int x, int dx, int dy) {
      Offer(x, y, cells[(y + dy) * width + x + dx].point);
    };
    // The outermost cells are skipped because each step reads its neighbours.
    for (int x = 1; x + 1 < width; ++x) {
      for (const int dx : {-1, 0, 1}) borrow(x, dx, towardsSwept);
      borrow(x, -1, 0);
    }
    for (int x = width - 2; x > 0; --x) borrow(x, 1, 0);
  }

  std::vector<Cell> cells;
};

bool IsInside(const Coverage& shape, int fieldX, int fieldY) {
  // The field pixel's centre falls between four large pixels, for field pixel 0 those at 1 and 2
  // each way, so their sum is tested against four halves.
  const int x = fieldX * kScale + kScale / 2;
  const int y = fieldY * kScale + kScale / 2;
  const int sum = shape.At(x - 1, y - 1) + shape.At(x, y - 1) + shape.At(x - 1, y) + shape.At(x, y);
  return static_cast<float>(sum) > 4 * kHalfCovered;
}

}  // namespace

Coverage::Coverage(int fieldWidth, int fieldHeight)
    : width(fieldWidth * kOversampling),
      height(fieldHeight * kOversampling),
      values(width * height) {}

std::vector<uint8_t> MakeDistanceField(const Coverage& shape, float spread, float thinning) {
  const NearestEdges edges(shape);
  std::vector<uint8_t> field;
  field.reserve(edges.width * edges.height);
  for (int y = 0; y < edges.height; ++y) {
    for (int x = 0; x < edges.width; ++x) {
      const float depth = edges.Distance(x, y) * (IsInside(shape, x, y) ? 1.f : -1.f) - thinning;
      // The extra 0.5 makes the cast round to nearest. A depth of half the spread gives 192.5,
      // stored as 192; the clamp also takes the infinite distance of a blank picture to 0.
      field.push_back(static_cast<uint8_t>(std::clamp(128.5f + 128 * depth / spread, 0.f, 255.f)));
    }
  }
  return field;
}

}  // namespace tg
