// An authored polyline that moves with its object and is sampled by length.
#pragma once

#include "engine/scene/component.h"

namespace tg {

// An offset from its parent's position. The parent's rotation and scale do not apply.
class Waypoint {
 public:
  Waypoint() = default;
  Waypoint(const Vector3& position, SceneObject* parent) : parent(parent) { SetPosition(position); }

  Vector3 GetPosition() const { return Origin() + _position; }
  void SetPosition(const Vector3& position) { _position = position - Origin(); }
  bool HasParent() const { return parent; }
  void SetParent(SceneObject* value) { parent = value; }

  friend void ReadValue(Fields& fields, const Node& node, Waypoint& waypoint) {
    ReadValue(fields, node, waypoint._position);
  }

 private:
  Vector3 Origin() const { return parent ? parent->Position() : Vector3(0); }

  Ref<SceneObject> parent;
  Vector3 _position{0};
};

class WaypointPath : public Component {
 public:
  float GetPathLength() const;
  // `t` runs from 0 to 1. Beyond the end, and on a path of no length, it gives the world's origin.
  Vector3 GetPointAtPathPercentage(float t) const;

  int GetNumberOfWaypoints() const { return static_cast<int>(waypoints.size()); }
  Waypoint* GetWaypoint(int index);
  // The first one follows the last.
  Waypoint* GetNextWaypoint(const Waypoint* current);
  // A little ahead of the waypoint at that index.
  void AddWaypoint(int insertIndex = 0);
  void RemoveWaypoint(int index);
  void ClearAllWaypoints() { waypoints.clear(); }
  void SnapWaypointsToGround();

  // The points as offsets from the object.
  std::vector<Vector3> GetOffsets() const;
  void SetOffsets(const std::vector<Vector3>& offsets);

  void Describe(Fields& fields) override;

 private:
  std::vector<Waypoint> waypoints;
  float groundSnapHeightOffset = 1;
};

}  // namespace tg
