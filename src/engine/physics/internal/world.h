// The simulation itself, which knows nothing of scene objects. Bullet finds nearby shapes, solves
// and integrates; the contacts are made here, because a general narrow phase makes a fast ball
// stumble over the seams between triangles.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/internal/contact_solver.h"
#include "engine/physics/internal/shape_tree.h"
#include "engine/physics/internal/touch_log.h"

namespace tg::physics {

class World {
 public:
  struct Hit {
    Shape* shape;
    Crossing crossing;
  };

  // Bodies and shapes stay their callers' and must be removed before they die.
  void Add(Body& body);
  void Remove(Body& body);
  void SetKinematic(Body& body, bool isKinematic);
  // Adds a shape, or takes note that its place, size or body has changed.
  void Put(Shape& shape, Body* body, const Matrix4& localToWorld);
  void Remove(Shape& shape);

  void Step(float seconds, const Vector3& gravity);
  const std::vector<Touch>& Touches() const { return log.Touches(); }

  std::optional<Hit> Cross(const Vector3& from, const Vector3& to, uint32_t layers);
  // The result lasts until the next query.
  const std::vector<Shape*>& Overlap(const Vector3& center, float radius, uint32_t layers);

 private:
  void LeaveBody(Shape& shape);
  void FindShapes(const Vector3& min, const Vector3& max, std::vector<Shape*>& shapes);
  void Substep(float seconds);
  void TouchScenery(Body& body, const Body::Ball& ball, float seconds);
  void TouchBody(Body& body, Body& other, float seconds);
  void AddContact(Body& body, const Body::Ball& ball, const NearPoint& near, float seconds);
  void SweepTriggers(Body& body);
  bool Overlaps(Shape& shape, const Vector3& center, float radius);

  ShapeTree tree;
  ContactSolver solver;
  TouchLog log;
  std::vector<Body*> bodies;
  uint64_t nextSerial = 1;

  // Scratch space, kept so that a steady step allocates nothing.
  std::vector<Body*> dynamicBodies;
  std::vector<Contact> contacts;
  std::vector<NearPoint> nearPoints;
  std::vector<Shape*> found;
};

}  // namespace tg::physics
