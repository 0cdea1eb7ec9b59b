/*
 * Fills the marked places of a chunk from an art kit. An object mark is replaced by a randomly
 * drawn template that takes over its place in the scene, while a spline mark stays and receives
 * the kit's mesh and material for its later build. Both look up the kit by the type stored in the
 * mark.
 */
#include "game/level/biome_swap.h"

#include <map>

#include "engine/base/lasting.h"
#include "engine/base/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/spline_users.h"
#include "game/level/biome_art_kit.h"
#include "game/level/track/track_ground.h"

namespace tg {
namespace {

// The biome's ground with its water still: a ground without pits shows none, and drawn so it stands
// still while the game's time runs, as behind the splat page, which lets it be kept from frame to
// frame.
Held<Material> WithoutRipples(const Held<Material>& ground) {
  static Lasting<std::map<const Material*, std::shared_ptr<Material>>> stillOnes;
  // The first lookup inserts an empty pointer, and the reference lets the copy be stored in the
  // map itself. Later grounds with the same material share that copy.
  std::shared_ptr<Material>& still = (*stillOnes)[ground.Get()];
  if (!still) {
    // The ripple is stopped on a copy, so that grounds with pits keep the moving original.
    still = ground->Copy();
    still->SetFloat("_RippleSpeed", 0);
  }
  return still;
}

}  // namespace

void BiomeSwapObject::Describe(Fields& fields) { REQUIRED_FIELD(objectType); }

void BiomeSwapObject::ReplaceFrom(const BiomeArtKit& kit) {
  BiomeArtKit::ListContainer choices;
  if (!kit.GetObjects(objectType, choices)) return;
  const Template* choice = choices[Random().Range(0, static_cast<int>(choices.size()))];
  // A slot of the kit may be null; the placeholder then stays as it is.
  if (!choice) return;
  SceneObject* placeholder = Object();
  // The new object takes its position, rotation, parent and scale from the placeholder, so the
  // placeholder is destroyed last.
  Instantiate(choice, placeholder->Position(), placeholder->Rotation(), placeholder->Parent())
      ->SetLocalScale(placeholder->LocalScale());
  placeholder->Destroy();
}

void BiomeSwapSpline::Describe(Fields& fields) { REQUIRED_FIELD(splineType); }

void BiomeSwapSpline::ApplySplineSwap(const BiomeArtKit& kit) {
  auto* renderer = GetComponent<MeshRenderer>();
  if (!renderer) return;
  const BiomeArtKit::SplineSwap& swap = kit.GetSplineSwapData(splineType);
  if (auto* splineMesh = GetComponent<SplineMesh>()) {
    splineMesh->channels.front().meshes = {swap.mesh};
    renderer->SetEnabled(true);
    if (auto* standIn = ComponentOf<MeshRenderer>(Object()->Parent())) standIn->SetEnabled(false);
  } else if (!GetComponent<PathMeshGenerator>() && !GetComponent<TrackGround>()) {
    // A renderer that belongs to none of the three kinds of spline surface keeps its material.
    return;
  }
  const auto* ground = GetComponent<TrackGround>();
  // The material is tested here because WithoutRipples dereferences it, and only one that has the
  // property is worth copying.
  const bool isDry = ground && ground->Shape().pits.empty() && swap.material &&
                     swap.material->HasProperty("_RippleSpeed");
  renderer->SetSharedMaterial(isDry ? WithoutRipples(swap.material) : swap.material);
  renderer->castsShadows = splineType != BiomeSplineTypes::SplineGround;
}

REGISTER_COMPONENT(BiomeSwapObject);
REGISTER_COMPONENT(BiomeSwapSpline);

}  // namespace tg
