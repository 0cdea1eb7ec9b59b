/*
 * Advances the bodies and answers queries about what a segment or a ball meets. A step gathers the
 * neighbours of each dynamic body once, then in every substep makes contacts from nearby surface
 * points, solves them and advances the bodies; triggers are swept at the end, over the whole move.
 * Shapes of dynamic bodies are kept out of the tree, so they are reached through their bodies
 * instead. The scratch vectors are shared between methods, so a method must not call another that
 * refills the one it is walking.
 */
#include "engine/physics/internal/world.h"

#include <algorithm>
#include <cmath>

namespace tg::physics {
namespace {

constexpr int kSubsteps = 4;
constexpr float kTouchGap = 0.02f;  // metres
// Metres that an edge may stand above its neighbour and still count as the same. It covers the
// rounding of joins far from the origin.
constexpr float kFlushEdge = 0.01f;
constexpr float kFlushFace = 1e-5f;
// The cosine of about 5.7 degrees.
constexpr float kSameFacing = 0.995f;
constexpr float kNeighbourMargin = 1;  // metres; room for speed gained within the step
constexpr float kLongestSweep = 8;     // metres; a longer move is a jump to another place

// A point that is kept hides whatever lies on or behind its plane. A hidden one still hides the
// farther edges of its own surface, such as the diagonals of a ramp's next facet.
bool Hides(const NearPoint& nearer, const NearPoint& point) {
  const Vector3 between = point.offset - nearer.offset;
  if (!nearer.isHidden) {
    // On a flat floor the edge of the next triangle has a height of 0 above the kept point's plane
    // and is hidden, while a kerb 0.05 high exceeds kFlushEdge and stays.
    return glm::dot(between, nearer.normal) <= (point.isWithinFace ? kFlushFace : kFlushEdge);
  }
  return !point.isWithinFace && std::abs(glm::dot(point.face, nearer.face)) > kSameFacing &&
         std::abs(glm::dot(between, nearer.face)) <= kFlushEdge;
}

// What goes are the edges and corners of neighbouring triangles, which a ball would trip over.
void DropHiddenPoints(std::vector<NearPoint>& points) {
  // Each point is judged only by those before it, whose own isHidden is already settled. The
  // nearest is therefore always kept, and erasing has to wait until all are judged.
  std::ranges::sort(points, {}, &NearPoint::distance);
  for (auto point = points.begin(); point != points.end(); ++point) {
    point->isHidden = std::any_of(points.begin(), point,
                                  [&](const NearPoint& nearer) { return Hides(nearer, *point); });
  }
  std::erase_if(points, [](const NearPoint& point) { return point.isHidden; });
}

}  // namespace

void World::Add(Body& body) { bodies.push_back(&body); }

// Removing a shape also takes it off the body's list, through LeaveBody, which is what ends the
// loop.
void World::Remove(Body& body) {
  while (!body.shapes.empty()) Remove(*body.shapes.back());
  std::erase(bodies, &body);
}

void World::SetKinematic(Body& body, bool isKinematic) {
  body.isKinematic = isKinematic;
  body.force = body.torque = Vector3(0);
  body.previousPose = body.GetPose();
  for (Shape* shape : body.shapes) isKinematic ? tree.Put(*shape) : tree.Remove(*shape);
}

void World::Put(Shape& shape, Body* body, const Matrix4& localToWorld) {
  // Zero means not in the world. A shape that is put again keeps its place in the order, while one
  // that was removed comes back as the newest.
  if (shape.serial == 0) shape.serial = nextSerial++;
  if (shape.body != body) {
    LeaveBody(shape);
    shape.body = body;
    if (body) body->shapes.push_back(&shape);
  }
  // The tree reads the shape's world bounds, so the shape must be placed before it is put there.
  shape.Place(localToWorld);
  if (body) body->Refit();
  DynamicBodyOf(shape) ? tree.Remove(shape) : tree.Put(shape);
}

void World::Remove(Shape& shape) {
  LeaveBody(shape);
  tree.Remove(shape);
  log.Forget(shape);
  shape.serial = 0;
}

void World::LeaveBody(Shape& shape) {
  if (!shape.body) return;
  std::erase(shape.body->shapes, &shape);
  shape.body->Refit();
  shape.body = nullptr;
}

void World::Step(float seconds, const Vector3& gravity) {
  log.BeginStep();
  dynamicBodies.clear();
  for (Body* body : bodies) {
    if (body->isKinematic) continue;
    dynamicBodies.push_back(body);
    body->BeginStep(gravity);
    const Vector3& position = body->GetPose().position;
    // The neighbours serve all substeps, so the search covers the whole step: a reach of 0.5 at 20
    // m/s over 0.02 s gives 0.5 + 0.4 + 1 = 1.9 metres.
    const float reach = body->Reach() + glm::length(body->Velocity()) * seconds + kNeighbourMargin;
    tree.Find(position - reach, position + reach, body->neighbours);
  }
  if (!dynamicBodies.empty()) {
    for (int i = 0; i < kSubsteps; ++i) Substep(seconds / kSubsteps);
  }
  for (Body* body : bodies) SweepTriggers(*body);
}

void World::Substep(float seconds) {
  contacts.clear();
  for (size_t i = 0; i < dynamicBodies.size(); ++i) {
    Body& body = *dynamicBodies[i];
    for (const Body::Ball& ball : body.balls) TouchScenery(body, ball, seconds);
    // Starting at i + 1 visits each pair once.
    for (size_t j = i + 1; j < dynamicBodies.size(); ++j) {
      TouchBody(body, *dynamicBodies[j], seconds);
    }
  }
  solver.Solve(dynamicBodies, contacts, seconds);
  for (Body* body : dynamicBodies) body->Advance(seconds);
}

// Looks as far as the ball can travel in the substep, so nothing thin is skipped.
void World::TouchScenery(Body& body, const Body::Ball& ball, float seconds) {
  const Vector3 center = body.CenterOf(ball);
  const float reach = ball.radius + kTouchGap + glm::length(body.Velocity()) * seconds;
  nearPoints.clear();
  for (Shape* shape : body.neighbours) {
    if (!shape->isTrigger && body.Collides(*shape))
      shape->FindNearPoints(center, reach, nearPoints);
  }
  // Points of all neighbouring shapes are judged together, so seams between separate colliders
  // vanish like those within one mesh.
  DropHiddenPoints(nearPoints);
  for (const NearPoint& near : nearPoints) AddContact(body, ball, near, seconds);
}

void World::TouchBody(Body& body, Body& other, float seconds) {
  const float margin = kTouchGap + glm::distance(body.Velocity(), other.Velocity()) * seconds;
  const float between = glm::distance(body.GetPose().position, other.GetPose().position);
  if (between > body.Reach() + other.Reach() + margin) return;
  for (const Body::Ball& ball : body.balls) {
    if (!other.Collides(*ball.shape)) continue;
    nearPoints.clear();
    for (Shape* shape : other.shapes) {
      if (shape->isTrigger || !body.Collides(*shape)) continue;
      shape->FindNearPoints(body.CenterOf(ball), ball.radius + margin, nearPoints);
    }
    for (const NearPoint& near : nearPoints) AddContact(body, ball, near, seconds);
  }
}

void World::AddContact(Body& body, const Body::Ball& ball, const NearPoint& near, float seconds) {
  const Body* other = DynamicBodyOf(*near.shape);
  const Vector3 relativeVelocity = (other ? other->Velocity() : Vector3(0)) - body.Velocity();
  const float gap = near.distance - ball.radius;
  // The normal points towards the ball, so a positive product means approach. A ball that falls at
  // 10 m/s closes 0.05 metres in 0.005 s, so a gap of 0.04 counts as touching although it is wider
  // than kTouchGap. Contacts with wider gaps still go to the solver but are not logged.
  const float closing = std::max(0.0f, glm::dot(near.normal, relativeVelocity)) * seconds;
  contacts.push_back({.body = &body,
                      .shape = ball.shape,
                      .other = near.shape,
                      .point = body.CenterOf(ball) + near.offset,
                      .normal = near.normal,
                      .gap = gap,
                      .relativeVelocity = relativeVelocity,
                      .isTouching = gap <= std::max(kTouchGap, closing)});
  if (contacts.back().isTouching) log.NoteContact(contacts.back());
}

void World::SweepTriggers(Body& body) {
  for (const Body::Ball& ball : body.balls) {
    const Vector3 to = body.CenterOf(ball);
    Vector3 from = Body::CenterOf(ball, body.sweptPose);
    // A jump tests only the place of arrival, not the triggers in between.
    if (glm::distance(from, to) > kLongestSweep) from = to;
    // Keeps samples less than half a radius apart: a move of 1 with a radius of 0.25 takes 9. The
    // old position is left out, as the last sweep ended there. A ball at rest takes one sample.
    const int samples = 1 + static_cast<int>(2 * glm::distance(from, to) / ball.radius);
    FindShapes(glm::min(from, to) - ball.radius, glm::max(from, to) + ball.radius, found);
    for (Shape* trigger : found) {
      if (!trigger->isTrigger || !body.Collides(*trigger)) continue;
      for (int i = 0; i < samples; ++i) {
        const float back = static_cast<float>(i) / static_cast<float>(samples);
        if (!Overlaps(*trigger, glm::mix(to, from, back), ball.radius)) continue;
        log.NoteTrigger(*ball.shape, *trigger);
        break;
      }
    }
  }
  body.sweptPose = body.GetPose();
}

bool World::Overlaps(Shape& shape, const Vector3& center, float radius) {
  nearPoints.clear();
  shape.FindNearPoints(center, radius, nearPoints);
  return !nearPoints.empty();
}

// The tree search must come first, because it clears the list. Shapes of dynamic bodies are then
// added without a look at their bounds, so callers must test each shape themselves.
void World::FindShapes(const Vector3& min, const Vector3& max, std::vector<Shape*>& shapes) {
  tree.Find(min, max, shapes);
  for (Body* body : bodies) {
    if (!body->isKinematic) shapes.insert(shapes.end(), body->shapes.begin(), body->shapes.end());
  }
}

std::optional<World::Hit> World::Cross(const Vector3& from, const Vector3& to, uint32_t layers) {
  std::optional<Hit> nearest;
  FindShapes(glm::min(from, to), glm::max(from, to), found);
  for (Shape* shape : found) {
    if (shape->isTrigger || !(shape->layerBit & layers)) continue;
    const std::optional<Crossing> crossing = shape->Cross(from, to);
    // On a tie the earlier shape stays, and the tree returns its shapes in order of serial.
    if (crossing && (!nearest || crossing->fraction < nearest->crossing.fraction)) {
      nearest = Hit{shape, *crossing};
    }
  }
  return nearest;
}

// Hands out the shared scratch list, which Step also overwrites when it sweeps triggers.
const std::vector<Shape*>& World::Overlap(const Vector3& center, float radius, uint32_t layers) {
  FindShapes(center - radius, center + radius, found);
  std::erase_if(found, [&](Shape* shape) {
    return !(shape->layerBit & layers) || !Overlaps(*shape, center, radius);
  });
  return found;
}

}  // namespace tg::physics
