// The solids that model recipes are made of. All are closed, and face outwards.
#pragma once

#include <span>
#include <vector>

#include "bake/models/surface.h"

namespace tg::shapes {

// A smooth curve through the points, with `steps` segments between neighbours.
std::vector<Vector4> Curve(std::span<const Vector4> points, int steps, bool closed);

// Spins (radius, height) points, listed from the bottom up, about the y axis.
Surface Lathe(std::span<const Vector2> profile, int sides, bool capped = true);
Surface Sphere(int sides);
Surface Dome(int sides);
// A unit ball of even triangles: 20 at detail 0, and four times as many with each further step.
Surface Icosphere(int detail);
// Stands on y = 0.
Surface Cylinder(float bottomRadius, float topRadius, float height, float rounding, int sides,
                 int rows);
Surface Box(Vector3 size, float rounding, int steps);
// An outline in x and y, given depth along z.
Surface Extrusion(std::vector<Vector2> outline, float depth, float bevel);
// Follows (x, y, z, radius) points.
Surface Tube(std::span<const Vector4> path, int sides, bool closed);
// Melts (x, y, z, radius) balls together over the distance `blend`. A negative radius carves.
Surface Blob(std::span<const Vector4> balls, float blend, int cells);

}  // namespace tg::shapes
