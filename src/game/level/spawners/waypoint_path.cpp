/*
 * Measures, samples and edits a chain of waypoints that are stored as offsets and handed out as
 * world positions. Sampling turns a share of the path into a length and walks the segments until
 * that is covered. Edits change the vector itself, so a waypoint pointer must not be kept across
 * adding, removing or replacing points.
 */
#include "game/level/spawners/waypoint_path.h"

#include "engine/physics/physics.h"

namespace tg {
namespace {

constexpr float kNewWaypointSpacing = 3;
constexpr float kSnapReach = 2;

}  // namespace

void WaypointPath::Describe(Fields& fields) {
  FIELD(waypoints);
  FIELD(groundSnapHeightOffset);
  // Reading fills in only the offsets. Without a parent they would count from the world's origin.
  for (Waypoint& waypoint : waypoints) waypoint.SetParent(Object());
}

float WaypointPath::GetPathLength() const {
  float length = 0;
  for (size_t i = 1; i < waypoints.size(); ++i) {
    length += glm::distance(waypoints[i - 1].GetPosition(), waypoints[i].GetPosition());
  }
  return length;
}

Vector3 WaypointPath::GetPointAtPathPercentage(float t) const {
  if (waypoints.size() == 1) return waypoints.front().GetPosition();
  const float wanted = t * GetPathLength();
  float covered = 0;
  for (size_t i = 1; i < waypoints.size(); ++i) {
    const Vector3 from = waypoints[i - 1].GetPosition();
    const Vector3 to = waypoints[i].GetPosition();
    const float length = glm::distance(from, to);
    // With segments of 3 m and 4 m, t = 0.5 asks for 3.5 m: the first covers 3, so the point lies
    // 0.5 m into the second. Segments of no length are passed over, as they have no direction.
    if (length > 0 && wanted <= covered + length) {
      return from + Normalized(to - from) * (wanted - covered);
    }
    covered += length;
  }
  return Vector3(0);
}

Waypoint* WaypointPath::GetWaypoint(int index) {
  return index >= 0 && index < GetNumberOfWaypoints() ? &waypoints[index] : nullptr;
}

Waypoint* WaypointPath::GetNextWaypoint(const Waypoint* current) {
  for (size_t i = 1; i < waypoints.size(); ++i) {
    // Compared by address, so a copy of a waypoint is not found and leads to the first one, as
    // null does. An empty path gives null.
    if (&waypoints[i - 1] == current) return &waypoints[i];
  }
  return GetWaypoint(0);
}

void WaypointPath::AddWaypoint(int insertIndex) {
  const Waypoint* neighbour = GetWaypoint(insertIndex);
  const Vector3 position =
      neighbour ? neighbour->GetPosition() + kForward * kNewWaypointSpacing : Object()->Position();
  // The new point takes the index and pushes the neighbour back by one. Without a neighbour it
  // goes to the end.
  waypoints.emplace(neighbour ? waypoints.begin() + insertIndex : waypoints.end(), position,
                    Object());
}

void WaypointPath::RemoveWaypoint(int index) {
  if (GetWaypoint(index)) waypoints.erase(waypoints.begin() + index);
}

void WaypointPath::SnapWaypointsToGround() {
  for (Waypoint& waypoint : waypoints) {
    // A waypoint with no ground within 2 m below it stays where it is.
    if (const auto hit = Physics::Raycast(waypoint.GetPosition(), -kUp, kSnapReach)) {
      waypoint.SetPosition(hit->point + kUp * groundSnapHeightOffset);
    }
  }
}

std::vector<Vector3> WaypointPath::GetOffsets() const {
  std::vector<Vector3> offsets;
  for (const Waypoint& waypoint : waypoints) {
    offsets.push_back(waypoint.GetPosition() - Object()->Position());
  }
  return offsets;
}

void WaypointPath::SetOffsets(const std::vector<Vector3>& offsets) {
  waypoints.clear();
  for (const Vector3& offset : offsets) {
    waypoints.emplace_back(Object()->Position() + offset, Object());
  }
}

REGISTER_COMPONENT(WaypointPath);

}  // namespace tg
