/*
 * Turns a shape into the meshes for sight and collision, then moves the marked objects of the
 * chunk from track space onto that ground. Splines and waypoint paths are bent to follow it, and
 * kill zones are hung in the pits and far below the track. Settling also gathers the circles that
 * scenery must keep free and the shadows of the objects. Plant uses up both lists, so it has to
 * come after OnCreated and be called once.
 */
#include "game/level/track/track_ground.h"

#include "engine/base/lasting.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/spline.h"
#include "game/level/biome_art_kit.h"
#include "game/level/spawners/waypoint_path.h"
#include "game/level/track/scenery_planter.h"
#include "game/level/track/track_meshes.h"
#include "game/run/pickups/hazards.h"

namespace tg {
namespace {

constexpr float kLineStep = 3;  // Metres between the points at which a line meets the ground.
constexpr float kKillZoneThickness = 8;
constexpr float kAbyssDepth = 28;
constexpr float kAbyssWidth = 400;

// A smooth line through `line`, in short steps, laid over the ground. The points are offsets from
// an object that is at `origin` in track space.
std::vector<SplinePoint> Drape(const Spline& line, const Vector3& origin, const TrackShape& shape) {
  // At least one step, so that both ends are there and the division holds. A line of 10 m gets 3
  // steps and so 4 points.
  const int steps = std::max(1, static_cast<int>(line.Length() / kLineStep));
  std::vector<SplinePoint> draped;
  for (int i = 0; i <= steps; ++i) {
    SplinePoint point = line.Evaluate(static_cast<float>(i) / steps);
    // Both the point and the origin are placed before they are subtracted, since the object itself
    // is moved to the placed origin.
    point.position = shape.Place(origin + point.position) - shape.Place(origin);
    draped.push_back(point);
  }
  return draped;
}

// Smooths the path by way of a spline, so it comes back with a waypoint about every 3 m in place
// of the authored ones.
void DrapePath(WaypointPath& path, const Vector3& origin, const TrackShape& shape) {
  Spline line;
  for (const Vector3& offset : path.GetOffsets()) line.points.push_back({offset});
  std::vector<Vector3> offsets;
  for (const SplinePoint& point : Drape(line, origin, shape)) offsets.push_back(point.position);
  path.SetOffsets(offsets);
}

// A box that hangs below the line from `near` to `far`.
void AddKillZone(SceneObject* parent, const Vector3& near, const Vector3& far, float width) {
  SceneObject* zone = SceneObject::Create("Kill Zone", parent);
  zone->SetLocalPosition((near + far) * 0.5f);
  zone->SetLocalRotation(LookRotation(far - near));
  // Shifted down by half its thickness in its own frame, so that the box's top face lies on the
  // line.
  zone->AddComponent<BoxCollider>(Vector3(width, kKillZoneThickness, glm::distance(near, far)),
                                  -kUp * (kKillZoneThickness / 2))
      ->SetTrigger(true);
  zone->AddComponent<KillCollider>();
}

// Chunks of one shape share their ground, and so its collision tree: the chunks that all biomes
// have are in a run's pool once for each of its two biomes.
std::shared_ptr<Mesh> GroundOf(const TrackShape& shape) {
  // Weak pointers let a mesh go when the last chunk that uses it does. The dead entries are
  // dropped before the search, so a match still has its mesh to lock.
  static Lasting<std::vector<std::pair<TrackShape, std::weak_ptr<Mesh>>>> made;
  std::erase_if(*made, [](const auto& entry) { return entry.second.expired(); });
  for (const auto& [madeShape, mesh] : *made) {
    if (madeShape == shape) return mesh.lock();
  }
  std::shared_ptr<Mesh> mesh = BuildGroundMesh(shape);
  made->emplace_back(shape, mesh);
  return mesh;
}

}  // namespace

void OnTrack::Describe(Fields& fields) {
  FIELD(lean);
  FIELD(room);
  FIELD(shadow);
}

void TrackGround::Describe(Fields& fields) {
  REQUIRED_FIELD(shape);
  REQUIRED_FIELD(bounds);
  REQUIRED_FIELD(shade);
}

void TrackGround::OnCreated() {
  const std::shared_ptr<Mesh> mesh = GroundOf(shape);
  Object()->GetOrAddComponent<MeshRenderer>()->SetMesh(mesh);
  Object()->GetOrAddComponent<MeshCollider>()->SetMesh(mesh);
  bounds->SetMesh(BuildBoundsMesh(shape));
  SettleObjects();
  AddKillZones();
}

void TrackGround::SettleObjects() {
  // All are measured before any moves, since one may be the child of another.
  std::vector<std::pair<OnTrack*, Vector3>> marks;
  // The search starts from the chunk, as the marked objects are not below the ground object.
  // Inactive ones are included, so they already stand right when they are switched on later.
  for (OnTrack* mark : Object()->Parent()->GetComponentsInChildren<OnTrack>(Inactive::Include)) {
    marks.emplace_back(mark, Object()->InverseTransformPoint(mark->Object()->Position()));
  }
  for (const auto& [mark, authored] : marks) {
    Settle(*mark, authored);
    // The position is no longer in track space, so the mark would now be false.
    mark->Remove();
  }
}

// Works from the authored position throughout, because the object's own has changed after the
// first step. The spline and the path need it to find the ground under each of their points.
void TrackGround::Settle(const OnTrack& mark, const Vector3& authored) {
  SceneObject& object = *mark.Object();
  object.SetPosition(Object()->TransformPoint(shape.Place(authored)));
  if (mark.lean) {
    // The direction between the placed points 1 m behind and 1 m ahead, which follows the track's
    // bends and slopes at this spot.
    const Vector3 heading = shape.Place(authored + kForward) - shape.Place(authored - kForward);
    // The authored rotation comes on top, so an object can still be turned relative to the track.
    object.SetRotation(LookRotation(heading, shape.Normal(authored.x, authored.z)) *
                       object.LocalRotation());
  }
  if (auto* spline = object.GetComponent<Spline>()) {
    spline->points = Drape(*spline, authored, shape);
    spline->Rebuild();
  }
  if (auto* path = object.GetComponent<WaypointPath>()) DrapePath(*path, authored, shape);
  if (mark.room > 0) clearings.emplace_back(authored.x, authored.z, mark.room);
  if (mark.shadow > 0) shadows.emplace_back(authored.x, authored.z, mark.shadow);
}

void TrackGround::AddKillZones() {
  for (const TrackFeature& pit : shape.pits) {
    const auto onSurface = [&](float end) {
      // The zone's top lies at 0.6 of the pit's height below the surface. A pit at 20 that is 6
      // long gets its ends at 17 and 23.
      return shape.Place({pit.at.x, -0.6f * pit.height, pit.at.y + end * pit.size.y / 2});
    };
    AddKillZone(Object(), onSurface(-1), onSurface(1), pit.size.x);
  }
  // One wide box 28 m below the track, over the chunk's whole length, for whatever falls past the
  // ground's edges.
  AddKillZone(Object(), shape.Place({0, -kAbyssDepth, 0}),
              shape.Place({0, -kAbyssDepth, shape.length}), kAbyssWidth);
}

void TrackGround::Plant(const BiomeArtKit& kit) {
  // The planter starts with the circles of the settled objects, so scenery keeps clear of them and
  // their shadows end up in the same mesh as those of the plants.
  SceneryPlanter planter(shape, *SceneObject::Create("Scenery", Object()), std::move(clearings),
                         std::move(shadows));
  for (const SceneryRule& rule : kit.GetScenery()) {
    BiomeArtKit::ListContainer choices;
    // A rule for which the kit has no objects is skipped, so Put is not asked to draw from it.
    if (kit.GetObjects(rule.type, choices)) planter.Plant(rule, choices);
  }
  // Built last, when all the rules have added their shadows.
  shade->SetMesh(BuildShadeMesh(shape, planter.Shadows()));
}

REGISTER_COMPONENT(OnTrack);
REGISTER_COMPONENT(TrackGround);

}  // namespace tg
