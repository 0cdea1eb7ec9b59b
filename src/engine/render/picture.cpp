/*
 * Paints small pictures of meshes and templates. Either is turned into a list of draws, framed by
 * a camera whose window just holds them, painted on a target of twice the size and averaged down
 * to pixels whose colours are no longer multiplied by alpha. Picture::Describe() reads names and
 * framing and hands over the painting as callbacks for later; an asset that is known by name is
 * loaded only when these call Draws().
 */
#include "engine/render/picture.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/base/lasting.h"
#include "engine/render/gl/painter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"

namespace tg {
namespace {

constexpr int kOversampling = 2;
constexpr float kDistanceInSizes = 3;
// Clear pixels take the outlines' colour, which then is all that filtering can bleed in.
constexpr Color kClearInk{0.25f, 0.12f, 0.1f, 0};

// The root's own active state is not asked, only its children's. An inactive child hides all below
// it, while a disabled renderer hides just itself.
void CollectDraws(const SceneObject& object, std::vector<MeshDraw>& draws) {
  const auto* renderer = object.GetComponent<MeshRenderer>();
  if (renderer && renderer->IsEnabled()) renderer->AddDraws(draws);
  for (const SceneObject* child : object.Children()) {
    if (child->IsActiveSelf()) CollectDraws(*child, draws);
  }
}

// Goes by the indices, so that vertices outside the drawn parts do not widen the box.
template <class Map>
Bounds BoundsOf(const std::vector<MeshDraw>& draws, Map map) {
  Bounds bounds;
  for (const MeshDraw& draw : draws) {
    const MeshIndices& indices = draw.mesh->Indices();
    const uint32_t end = draw.subMesh->firstIndex + draw.subMesh->indexCount;
    for (uint32_t i = draw.subMesh->firstIndex; i < end; ++i) {
      bounds.Include(map(draw.transform * Vector4(draw.mesh->Vertices()[indices[i]].position, 1)));
    }
  }
  return bounds;
}

// Looks at the meshes from a little way off, through a square window that just holds them.
View Frame(const std::vector<MeshDraw>& draws, const PictureFraming& framing) {
  const Bounds box = BoundsOf(draws, [](Vector4 world) { return Vector3(world); });
  const float size = glm::length(box.Size());
  const Quaternion turn = Euler(framing.pitch, framing.yaw, 0);
  // No point is farther from the centre than half the diagonal `size`, so depths lie between 2.5
  // and 3.5 sizes. That is within the near and far planes below, at 1 and 6 sizes, and keeps
  // seen.z above zero for the division.
  const Vector3 eye = box.Center() - turn * kForward * (size * kDistanceInSizes);
  View view{.worldToView = glm::inverse(Compose(eye, turn, Vector3(1))),
            .size = Vector2(framing.size * kOversampling),
            .settings = &RenderSettings::Studio(),
            .clearColor = Color(0)};
  // Slides each point along its line of sight onto the near plane, at the distance `size`: with a
  // size of 1, x = 0.7 at depth 2.8 lands at 0.25.
  const Bounds window = BoundsOf(draws, [&](Vector4 world) {
    const Vector3 seen = view.worldToView * world;
    return seen * (size / seen.z);
  });
  // The margin is a share of the picture on each side and has to stay below 0.5. At 0.1 the window
  // spans 1.6 halves of the picture's 2, which leaves a tenth of the width on either side.
  const float half = std::max(window.Size().x, window.Size().y) / (2 - 4 * framing.margin);
  // Shifts after projecting, in units of half the picture, to bring the window's centre to the
  // middle.
  view.projection = Compose({-Vector2(window.Center()) / half, 0}, {}, Vector3(1)) *
                    glm::frustumLH_NO(-half, half, -half, half, size, size * 2 * kDistanceInSizes);
  return view;
}

// What was drawn over nothing has its colours multiplied by their coverage. In whole numbers, as
// this runs for every pixel of every picture.
Pixels Shrink(const Pixels& drawn) {
  constexpr int kSamples = kOversampling * kOversampling;
  Pixels clear = Pixels::Blank(1, 1);
  clear.Set(0, 0, kClearInk);
  Pixels picture = Pixels::Blank(drawn.width / kOversampling, drawn.height / kOversampling);
  const size_t drawnRow = size_t{4} * drawn.width;
  uint8_t* out = picture.bytes.data();
  for (int y = 0; y < picture.height; ++y) {
    const uint8_t* block = &drawn.bytes[y * kOversampling * drawnRow];
    for (int x = 0; x < picture.width; ++x, out += 4, block += 4 * kOversampling) {
      int r = 0, g = 0, b = 0, a = 0;
      for (int row = 0; row < kOversampling; ++row) {
        for (const uint8_t* at = block + row * drawnRow;
             at < block + row * drawnRow + 4 * kOversampling; at += 4) {
          r += at[0];
          g += at[1];
          b += at[2];
          a += at[3];
        }
      }
      if (a == 0) {
        std::copy_n(clear.bytes.begin(), 4, out);
        continue;
      }
      // Divides the colour sum by the alpha sum, times 255 and rounded. Two opaque samples of 200
      // and two clear ones give sums of 400 and 510, hence a colour of 200 and an alpha of 128.
      // The cap is for colours that exceed their alpha.
      const auto unmultiplied = [a](int sum) { return std::min((sum * 510 + a) / (2 * a), 255); };
      out[0] = unmultiplied(r);
      out[1] = unmultiplied(g);
      out[2] = unmultiplied(b);
      out[3] = (a + kSamples / 2) / kSamples;
    }
  }
  return picture;
}

// One target serves the pictures of a size, as making one costs about a millisecond; it is let go
// once pictures have not been painted for a while.
const GpuTarget& TargetOfSize(int size) {
  static Lasting<GpuCopy> kept;
  // Null before the first picture and once the idle target was dropped. Another size replaces the
  // target, so the returned reference holds only until then.
  if (const GpuTarget* target = kept->Use<GpuTarget>();
      !target || !target->Matches(size, size, 0)) {
    kept->Set(std::make_shared<GpuTarget>(size, size, 0));
  }
  return *kept->Use<GpuTarget>();
}

}  // namespace

REGISTER_ASSET(Picture);

void PictureFraming::Describe(Fields& fields) {
  FIELD(size);
  FIELD(yaw);
  FIELD(pitch);
  FIELD(margin);
  FIELD(shadows);
}

std::vector<MeshDraw> DrawsOf(const Mesh& mesh) {
  std::vector<MeshDraw> draws;
  for (const SubMesh& part : mesh.SubMeshes()) {
    // Unlike in a renderer, no default steps in: a part without a material is not drawn.
    if (part.material) draws.push_back({&mesh, &part, part.material});
  }
  return draws;
}

std::vector<MeshDraw> DrawsOf(const Template& source) {
  std::vector<MeshDraw> draws;
  CollectDraws(*source.Prototype(), draws);
  return draws;
}

Pixels PaintPicture(std::vector<MeshDraw> draws, const PictureFraming& framing) {
  std::erase_if(draws, [&](const MeshDraw& draw) {
    return draw.subMesh->indexCount == 0 || (draw.subMesh->isShadow && !framing.shadows);
  });
  // Checked after the filter, as Frame() needs at least one vertex to have a box.
  if (draws.empty()) return Pixels::Blank(framing.size, framing.size);
  const int size = framing.size * kOversampling;
  const GpuTarget& target = TargetOfSize(size);
  Painter::Get().Paint(target, Frame(draws, framing), draws, DrawList(nullptr));
  return Shrink(target.Read(0, 0, size, size));
}

void Picture::Describe(Fields& fields) {
  fields.Add("mesh", meshName);
  fields.Add("template", templateName);
  framing.Describe(fields);
  if (meshName.IsNull() && templateName.IsNull()) {
    return fields.Error("needs a mesh or a template");
  }
  // Written out in place, it is read now; a name is only looked up, which loads nothing.
  const auto check = [](const Node& node, AssetFilter filter, auto*& asset) {
    using T = std::remove_const_t<std::remove_pointer_t<std::remove_reference_t<decltype(asset)>>>;
    if (node.IsNull()) return;
    if (node.IsMap()) {
      asset = static_cast<const T*>(ReadAsset(node, filter));
      return;
    }
    // An unknown name goes to ReadAsset() here already, not only when the picture is painted.
    const std::vector<std::string> names = Assets::Names(filter, node.text);
    if (std::ranges::find(names, node.text) == names.end()) ReadAsset(node, filter);
  };
  check(meshName, AssetFilter::Of<Mesh>(), mesh);
  check(templateName, AssetFilter::Of<Template>(), source);
  sampling.mipmaps = true;
  // Like the sprites beside it, it is made for the full-scale screen.
  PaintLater(
      framing.size, framing.size, [this] { return PaintPicture(Draws(), framing); },
      [this] {
        // Painted anew at the smaller size, not scaled down; a size of 5 gives 2, and 1 stays 1.
        // Both callbacks hold `this`, so the picture has to outlast them.
        PictureFraming half = framing;
        half.size = std::max(framing.size / 2, 1);
        return PaintPicture(Draws(), half);
      });
}

std::vector<MeshDraw> Picture::Draws() const {
  // The mesh wins where both are named. What was read is kept, and a read that gave null is tried
  // again at the next call.
  if (!meshName.IsNull()) {
    if (!mesh) mesh = static_cast<const Mesh*>(ReadAsset(meshName, AssetFilter::Of<Mesh>()));
    return mesh ? DrawsOf(*mesh) : std::vector<MeshDraw>{};
  }
  if (!source) {
    source = static_cast<const Template*>(ReadAsset(templateName, AssetFilter::Of<Template>()));
  }
  return source ? DrawsOf(*source) : std::vector<MeshDraw>{};
}

}  // namespace tg
