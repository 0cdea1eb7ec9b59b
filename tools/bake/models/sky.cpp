/*
 * Turns each pixel of six cube faces into a direction, then into a bearing and height in degrees,
 * and paints the sky there from back to front. Sky::ColorToward starts a Brush with the gradient
 * and passes it through the sun, cloud layers and peaks, each painting over what came before.
 * Describe reads the fields and then scatters clouds and summits from them, so it must run once
 * before painting; a second run would append a second set.
 */
#include "bake/models/sky.h"

#include "bake/models/noise.h"

namespace tg {
namespace {

// Right, up and forward of each face; the sky shader has the same.
const std::array<glm::mat3, 6> kFaceAxes{{{kRight, kUp, kForward},
                                          {-kRight, kUp, -kForward},
                                          {kForward, kUp, -kRight},
                                          {-kForward, kUp, kRight},
                                          {kRight, -kForward, kUp},
                                          {kRight, kForward, -kUp}}};
// The run looks mostly at the front, and hardly ever straight up or down.
constexpr std::array kFaceSizes{1024, 512, 640, 640, 256, 256};

// Everything is laid out in degrees: x round from +z, y above the recipe's horizon.
struct Brush {
  Vector2 point;
  // Width in degrees of the soft edge that Fill draws.
  float pixel;
  Color color;

  // `distance` is in degrees and negative inside the shape. Coverage is half on the edge, full
  // half a pixel inside and none half a pixel outside; the paint's alpha then scales it.
  void Fill(float distance, const Color& paint) {
    color = Lerp(color, WithAlpha(paint, 1), Clamp01(0.5f - distance / pixel) * paint.a);
  }
  Vector2 From(Vector2 origin) const {
    const float across = point.x - origin.x;
    // Takes the short way round: from bearing -170 to 175 is 345, which becomes -15.
    return {across - 360 * std::floor(across / 360 + 0.5f), point.y - origin.y};
  }
};

struct Clouds {
  int count = 14;
  Color color = kWhite;
  Color shade{0.84f, 0.9f, 1, 1};
  Vector2 height{8, 30};
  Vector2 size{5, 10};  // Half widths.
  int seed = 0;
  std::vector<Vector4> placed;  // Bearing, height, size, and a seed for the puffs.

  void Describe(Fields& fields) {
    FIELD(count);
    FIELD(color);
    FIELD(shade);
    FIELD(height);
    FIELD(size);
    FIELD(seed);
    Dice dice(seed);
    for (int i = 0; i < count; ++i) {
      // Steps of 0.618 spread the heights without visible rows: the first three fall at 0.3, 0.918
      // and 0.536 of the range, or about 14.6, 28.2 and 19.8 degrees by default.
      const float level = Lerp(height.x, height.y, std::fmod(i * 0.618f + 0.3f, 1.0f));
      // Each cloud keeps to the middle of its own slice of the circle. Braces also fix the order
      // in which the dice are drawn; parentheses would not.
      placed.push_back(Vector4{(i + dice.Between(0.2f, 0.8f)) * 360 / count, level,
                               dice.Between(size), seed * 100 + i});
    }
  }

  // Measured in half widths, with the base at y = 0: a flat rounded bar joined with five puffs
  // that shrink towards the ends. The same seed must give the same puffs, because Paint asks twice
  // for each cloud.
  static float Distance(Vector2 point, int puffSeed) {
    constexpr int kPuffs = 5;
    Dice dice(puffSeed);
    float distance =
        glm::length(Vector2(std::max(std::abs(point.x) - 0.85f, 0.f), point.y - 0.13f)) - 0.13f;
    for (int i = 0; i < kPuffs; ++i) {
      const float x = (i - 2) * 0.33f + dice.Between(-0.06f, 0.06f);
      const float radius = (0.4f - 0.27f * std::abs(x)) * dice.Between(0.75f, 1.15f);
      distance = std::min(distance, glm::distance(point, Vector2(x, radius * 0.95f)) - radius);
    }
    return distance;
  }

  void Paint(Brush& brush) const {
    for (const Vector4& cloud : placed) {
      const Vector2 point = brush.From(cloud) / cloud.z;
      // Skips the costly shape test well outside the cloud; larger puffs would need a larger box.
      if (std::abs(point.x) > 1.2f || point.y < -0.1f || point.y > 1.1f) continue;
      const float body = Distance(point, cloud.w);
      // The larger of two distances is their overlap. The second copy is shifted up and to a lower
      // bearing, leaving shade along the bottom and the other side.
      const float lit = std::max(body, Distance(point - Vector2(-0.05f, 0.11f), cloud.w));
      // Multiplying by the size turns half widths back into degrees, as Fill expects.
      brush.Fill(body * cloud.z, shade);
      brush.Fill(lit * cloud.z, color);
    }
  }
};

struct Peaks {
  int count = 22;
  Color color{0.55f, 0.66f, 0.88f, 1};
  std::optional<Color> snow;
  Vector2 height{7, 14};
  float slope = 0.9f;
  bool round = false;  // Hills.
  int seed = 0;
  std::vector<Vector2> summits;

  void Describe(Fields& fields) {
    FIELD(count);
    FIELD(color);
    FIELD(snow);
    FIELD(height);
    FIELD(slope);
    FIELD(round);
    FIELD(seed);
    Dice dice(seed + count);
    for (int i = 0; i < count; ++i) {
      summits.push_back(
          Vector2{(i + dice.Between(0.1f, 0.9f)) * 360 / count, dice.Between(height)});
    }
    // Tallest first, so lower summits are painted over them and seem nearer.
    std::ranges::sort(summits, std::greater(), [](Vector2 summit) { return summit.y; });
  }

  // A triangle wave between -1 and 1 that repeats every 1.
  static float Zigzag(float x) { return std::abs(glm::fract(x) - 0.5f) * 4 - 1; }

  void Paint(Brush& brush, const Color& haze) const {
    if (brush.point.y > height.y + 1 || brush.point.y < 0) return;
    // At height 0 the peaks take on the haze, which is the gradient's first colour, so they merge
    // into the sky below, where nothing is painted.
    const float clearness = glm::smoothstep(0.0f, height.x * 0.9f, brush.point.y);
    for (Vector2 summit : summits) {
      const Vector2 p = brush.From(summit);
      const float drop = round
                             ? slope * p.x * p.x / (summit.y * 4)
                             : slope * std::abs(p.x) * (1 + 0.07f * Zigzag(p.x * 0.2f + summit.x));
      // A vertical gap overstates the distance to a slope. At slope 0.9 the true factor is 1 /
      // sqrt(1 + 0.81), about 0.74.
      const float distance = (p.y + drop) * 0.75f;
      if (distance > brush.pixel) continue;
      // Snow and shadow are mixed on a separate brush, so the peak's soft outline is applied once,
      // to the finished colour.
      Brush face{p, brush.pixel, color};
      // Snow reaches down about 30% of the height: for a summit of 10, between 2.55 and 3.45
      // degrees below the top.
      if (snow) face.Fill(-p.y - summit.y * (0.3f + 0.045f * Zigzag(p.x * 0.42f)), *snow);
      const float ridge = p.y * (0.1f * Zigzag(p.y * 0.22f + summit.x) - 0.15f);
      // Comes after the snow so that it darkens the snow as well.
      if (!round) face.Fill(ridge - p.x, face.color * Color(0.85f, 0.87f, 0.95f, 1));
      brush.Fill(distance, Lerp(haze, face.color, clearness));
    }
  }
};

struct Sun {
  Vector2 at{-20, 30};
  float size = 4;
  Color color{1, 0.97f, 0.8f, 1};

  void Describe(Fields& fields) {
    FIELD(at);
    FIELD(size);
    FIELD(color);
  }

  void Paint(Brush& brush) const {
    const float distance = glm::length(brush.From(at));
    // The glow is 60% at the centre and falls by a factor of e every 2.5 sizes, 10 degrees by
    // default.
    brush.color = Lerp(brush.color, color, 0.6f * std::exp(-distance / (size * 2.5f)));
    brush.Fill(distance - size * 1.4f, WithAlpha(color, 0.3f));
    brush.Fill(distance - size, color);
  }
};

struct Sky {
  std::vector<Color> gradient{kWhite};  // From the horizon up; the first also lies below it.
  float horizon = 0;                    // Degrees above level.
  float span = 45;                      // Degrees that the gradient takes.
  std::optional<Sun> sun;
  std::vector<Clouds> clouds;
  std::vector<Peaks> peaks;

  void Describe(Fields& fields) {
    REQUIRED_FIELD(gradient);
    // ColorToward reads the first colour and subtracts 1 from the unsigned size, so the list must
    // not be empty.
    if (gradient.empty()) gradient = {kWhite};
    FIELD(horizon);
    FIELD(span);
    FIELD(sun);
    FIELD(clouds);
    FIELD(peaks);
  }

  Color ColorToward(Vector3 direction, float pixel) const {
    const float level = std::atan2(direction.y, std::hypot(direction.x, direction.z));
    const Vector2 point(std::atan2(direction.x, direction.z) * kRadiansToDegrees,
                        level * kRadiansToDegrees - horizon);
    // With three colours and a span of 45, a height of 33.75 gives 1.5, halfway between the second
    // and third. At the top, the next index is held at the last colour.
    const float place = Clamp01(point.y / span) * (gradient.size() - 1);
    const auto index = static_cast<size_t>(place);
    const Color& next = gradient[std::min(index + 1, gradient.size() - 1)];
    Brush brush{point, pixel, Lerp(gradient[index], next, place - index)};
    if (sun) sun->Paint(brush);
    for (const Clouds& layer : clouds) layer.Paint(brush);
    for (const Peaks& range : peaks) range.Paint(brush, gradient[0]);
    return brush.color;
  }
};

}  // namespace

std::array<Pixels, kSkyFaceNames.size()> PaintSky(const Node& recipe) {
  Sky sky;
  Fields fields(recipe);
  ReadValue(fields, recipe, sky);
  std::array<Pixels, kSkyFaceNames.size()> faces;
  for (size_t face = 0; face < faces.size(); ++face) {
    const int size = kFaceSizes[face];
    faces[face] = Pixels::Blank(size, size, 3);
    for (int i = 0; i < size * size; ++i) {
      // Samples pixel centres on a square from -1 to 1; row 0 lies at the face's lower edge.
      const Vector2 point = (Vector2(i % size, i / size) + 0.5f) * (2.0f / size) - 1.0f;
      const Color color = sky.ColorToward(kFaceAxes[face] * Vector3(point, 1), 140.0f / size);
      faces[face].Set(i % size, i / size, color);
    }
  }
  return faces;
}

}  // namespace tg
