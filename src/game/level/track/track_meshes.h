// The meshes that a track's shape is turned into.
#pragma once

#include <memory>
#include <span>

#include "engine/base/math.h"

namespace tg {

class Mesh;
class TrackShape;

// The track and its valley. The ground's shader paints it from the vertices: texture coordinates
// are metres from the trail's middle and from the start, and the colour's four parts are the
// trail's half-width in tens of metres, bare rock, tone and water.
std::shared_ptr<Mesh> BuildGroundMesh(const TrackShape& shape);

// Two tall walls along the rims, which keep everything that rolls or flies in the valley.
std::shared_ptr<Mesh> BuildBoundsMesh(const TrackShape& shape);

// Soft blots that lie on the ground, each given as x, z and radius in track space.
std::shared_ptr<Mesh> BuildShadeMesh(const TrackShape& shape, std::span<const Vector3> blots);

}  // namespace tg
