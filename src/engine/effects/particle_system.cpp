/*
 * Runs an emitter's clock, spawns what is due and moves the live particles. Begin only sets flags
 * and winds the clock; the emission itself happens in Advance, where each step moves the old
 * particles before it adds new ones. Play, Stop, Clear and IsPlaying reach the systems of the
 * whole family, while Emit adds to this one alone. Particles in the world are drawn through Draw,
 * those below a canvas through a graphic on a child object.
 */
#include "engine/effects/particle_system.h"

#include "engine/base/random.h"
#include "engine/effects/particle_drawing.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace tg {
namespace {

constexpr float kPrewarmStep = 0.1f;
constexpr float kFlutterRate = 5;  // Radians per second.
// An emitter that moves faster than this, in its own units, was put somewhere else.
constexpr float kTeleportSpeed = 400;

// Apart from the game's stream, so that effects never change how a run goes.
RandomStream chance;

Vector3 Strayed(const Vector3& direction, float degrees) {
  if (degrees <= 0) return direction;
  const Vector2 off = chance.InsideUnitCircle() * degrees;
  // A nearly vertical direction is almost parallel to kUp, which would leave the rotation no clear
  // sideways axis, so kForward takes its place.
  return LookRotation(direction, std::abs(direction.y) > 0.99f ? kForward : kUp) *
         Euler(off.x, off.y, 0) * kForward;
}

// Steps of the golden angle spread even a small burst all round; random ones leave clumps.
Vector2 NextBearing() {
  constexpr float kGoldenAngle = 2.39996f;
  // Shared by all emitters, and wrapped to one full circle so that the float keeps its precision.
  static float turn = 0;
  turn = std::fmod(turn + kGoldenAngle, 2 * kPi);
  return {std::cos(turn), std::sin(turn)};
}

// Where a particle starts and which way it goes, in the emitter's space.
Ray DrawStart(const ParticleSettings& settings) {
  const Vector3 aim = Normalized(settings.direction);
  const Vector2 around = NextBearing();
  const float depth = chance.Range(-1.f, 1.f);
  const auto outwards = [&](const Vector3& unit) { return Ray{unit, unit}; };
  const auto signedValue = [] { return chance.Range(-1.f, 1.f); };
  Ray start{Vector3(0), aim};
  switch (settings.shape) {
    case EmitterShape::Sphere:
      // An even height with the circle's radius at that height spreads points evenly over the
      // sphere: at depth 0.6 the radius is 0.8.
      start = outwards({around * std::sqrt(1 - depth * depth), depth});
      break;
    case EmitterShape::Circle:
      start = outwards({around, 0});
      break;
    case EmitterShape::Ring:
      start = outwards({around.x, 0, around.y});
      break;
    case EmitterShape::Cone:
      start.origin = chance.InsideUnitSphere();
      break;
    case EmitterShape::Box:
      start.origin = {signedValue(), signedValue(), signedValue()};
      break;
    case EmitterShape::Line:
      start.origin.x = signedValue();
      break;
  }
  // Radius and scale move the starting point only; the direction stays that of the unscaled shape.
  return {start.origin * settings.radius * settings.shapeScale,
          Strayed(start.direction, settings.angle)};
}

Color DrawColor(const std::vector<Color>& colors) {
  if (colors.empty()) return kWhite;
  if (colors.size() == 2) return Lerp(colors[0], colors[1], chance.Value());
  return colors[chance.Range(0, static_cast<int>(colors.size()))];
}

}  // namespace

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Fields& fields) {
  settings.Describe(fields);
  FIELD(realTime);
  OPERATION(Play);
  OPERATION(Stop);
  OPERATION(Clear);
  OPERATION(Emit);
}

void ParticleSystem::OnEnabled() {
  if (settings.playOnStart) Begin();
}

void ParticleSystem::OnDisabled() {
  particles.clear();
  isPlaying = isEmitting = false;
  SetDrawing(false);
}

void ParticleSystem::Draw(DrawList& list) {
  const Camera* camera = list.GetCamera();
  if (!camera || !camera->Sees(Object()->GetLayer())) return;
  DrawParticles(*this, list,
                {.sortingOrder = settings.sortingOrder, .sortPoint = Object()->Position()}, kWhite,
                camera->Object()->Rotation(), camera->Object()->Position());
}

// The first particles below a canvas create the graphic. While it exists, the system's own drawing
// stays off, or the particles would be drawn twice.
void ParticleSystem::Show() {
  if (!canvasGraphic && !particles.empty() && Canvas::Above(Object())) {
    SceneObject* holder = SceneObject::Create("Particles", Object());
    holder->SetSiblingIndex(0);
    canvasGraphic = holder->AddComponent<ParticleGraphic>(this);
  }
  SetDrawing(!canvasGraphic && !particles.empty());
}

// The list has to include this object's own system, since Play, Stop and Clear reach it only
// through here.
std::vector<ParticleSystem*> ParticleSystem::Family() const {
  return Object()->GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::Play() {
  for (ParticleSystem* system : Family()) system->Begin();
}

void ParticleSystem::Stop() {
  for (ParticleSystem* system : Family()) system->isPlaying = system->isEmitting = false;
}

void ParticleSystem::Clear() {
  for (ParticleSystem* system : Family()) system->particles.clear();
}

bool ParticleSystem::IsPlaying() const {
  // The child count spares an object without children the search.
  return isPlaying ||
         (Object()->ChildCount() > 0 && std::ranges::any_of(Family(), &ParticleSystem::isPlaying));
}

void ParticleSystem::Emit(int count) {
  if (!IsActiveAndEnabled()) return;
  for (int i = 0; i < count; ++i) Spawn(Object()->Position(), 0);
  Wake();
}

// Emission waits for the animation phase, so that callers can still place and tune the system.
void ParticleSystem::Begin() {
  // A one-shot system starts over, even in the middle of a run, and keeps its live particles.
  if (!IsActiveAndEnabled() || (isEmitting && settings.loop)) return;
  const auto* parentSystem = ComponentOf<ParticleSystem>(Object()->Parent());
  realTime |= parentSystem && parentSystem->realTime;
  isPlaying = isEmitting = isBurstDue = true;
  // Without a last position the next step measures no movement from where the previous run ended,
  // and Advance knows that a prewarm is due.
  hasLastPosition = false;
  // Below 0 the clock counts down the delay.
  time = -settings.delay;
  owedParticles = 0;
  Wake();
}

bool ParticleSystem::Advance(float seconds) {
  if (settings.prewarm && isEmitting && !hasLastPosition) {
    // Covers the longest life, so a life of 0.25 takes three steps of 0.1 s. The first step sets
    // `hasLastPosition`, which keeps this to once per Begin.
    for (float t = 0; t < settings.life.to; t += kPrewarmStep) Simulate(kPrewarmStep);
  }
  Simulate(seconds);
  Show();
  if (isEmitting || !particles.empty()) return true;
  isPlaying = false;
  if (!settings.destroyWhenDone) return false;
  const auto isBusy = [](const ParticleSystem* s) { return s->isEmitting || s->ParticleCount(); };
  // Destroying the object would take the systems below it along, so it waits, asking again in each
  // step, until none of them emits or has particles.
  if (std::ranges::any_of(Family(), isBusy)) return true;
  Object()->Destroy();
  return false;
}

void ParticleSystem::Simulate(float seconds) {
  Move(seconds);
  if (!isEmitting) return;
  const Vector3 position = Object()->Position();
  const float reach = kTeleportSpeed * Object()->WorldScale().x * seconds;
  // At scale 1 and a step of 0.02 s the reach is 8 units. A longer jump counts as no movement: it
  // leaves no particles along the way and gives no velocity to inherit.
  if (!hasLastPosition || glm::distance(position, lastPosition) > reach) lastPosition = position;
  hasLastPosition = true;
  if (seconds > 0) emitterVelocity = (position - lastPosition) / seconds;
  EmitDue(seconds);
  // Comes last because EmitDue spreads particles from the old position to the new one.
  lastPosition = position;
}

void ParticleSystem::Move(float seconds) {
  if (particles.empty()) return;
  const float unit = Unit();
  // The exponential makes drag independent of the frame rate: a drag of 2 over half a second keeps
  // 37% of the speed, in one step or in many.
  const float keptSpeed = std::exp(-settings.drag * seconds);
  for (Particle& particle : particles) {
    particle.remainingLifetime -= seconds;
    particle.velocity *= keptSpeed;
    particle.velocity.y -= settings.gravity * unit * seconds;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    if (settings.flutter == 0) continue;
    const float sway = particle.phase + particle.Age() * kFlutterRate;
    particle.position.x += std::sin(sway) * settings.flutter * unit * seconds;
  }
  std::erase_if(particles, [](const Particle& p) { return p.remainingLifetime <= 0; });
}

void ParticleSystem::EmitDue(float seconds) {
  // Time within the delay owes nothing: a step from -0.01 to 0.02 pays for 0.02 s.
  const float before = std::max(time, 0.f);
  time += seconds;
  if (time < 0) return;
  const Vector3 position = Object()->Position();
  if (std::exchange(isBurstDue, false)) {
    for (int i = 0; i < settings.burst; ++i) Spawn(position, 0);
  }
  // A loop pays for the overshoot now, as the next round starts its count after it; a one-shot
  // stops paying at the duration.
  const float end = settings.loop ? time : std::min(time, settings.duration);
  owedParticles += settings.rate * std::max(end - before, 0.f) +
                   settings.ratePerMetre * glm::distance(position, lastPosition);
  // Spread along the frame's movement, or a fast emitter would leave clumps.
  constexpr float kRoundingGuard = 1e-3f;
  // Whole particles are spawned and the fraction is carried over: 2.7 gives 2 and leaves 0.7. The
  // guard lets 0.9999 count as 1.
  const int count = static_cast<int>(owedParticles + kRoundingGuard);
  owedParticles -= static_cast<float>(count);
  for (int i = 1; i <= count; ++i) {
    // With 4 due in 0.02 s, the first appears a quarter of the way along, already 0.015 s old, and
    // the last at the present position with age 0.
    const float share = static_cast<float>(i) / static_cast<float>(count);
    Spawn(Lerp(lastPosition, position, share), (1 - share) * seconds);
  }
  if (time < settings.duration) return;
  time -= settings.duration;
  isEmitting = isBurstDue = settings.loop;
}

void ParticleSystem::Spawn(const Vector3& emitterPosition, float age) {
  if (ParticleCount() >= settings.maxParticles) return;
  const Ray start = DrawStart(settings);
  Particle particle{.position = start.origin,
                    .velocity = start.direction * settings.speed.Draw(chance) + settings.velocity,
                    .size = settings.size.Draw(chance),
                    .rotation = settings.rotation.Draw(chance),
                    .spin = settings.spin.Draw(chance),
                    .phase = chance.Value() * 2 * kPi,
                    .color = DrawColor(settings.color)};
  particle.remainingLifetime = particle.startLifetime = settings.life.Draw(chance);
  if (settings.worldSpace) {
    // The 3x3 part turns and scales but does not move, because `emitterPosition` may lie between
    // two frames. Particles in local space skip all this, as they follow the emitter anyway.
    const glm::mat3 axes(Object()->WorldMatrix());
    particle.position = emitterPosition + axes * particle.position;
    particle.velocity = axes * particle.velocity + emitterVelocity * settings.inheritVelocity;
    particle.size *= Unit();
  }
  particle.position += particle.velocity * age;
  particles.push_back(particle);
}

float ParticleSystem::Unit() const { return settings.worldSpace ? Object()->WorldScale().x : 1; }

}  // namespace tg
