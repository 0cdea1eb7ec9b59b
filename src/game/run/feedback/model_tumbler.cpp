// Rolls a body's model head over heels, lingering on the face, and brings the face to rest towards
// the camera whenever the body is not rolling. The ball's true spin would rarely show it.
#include "game/run/rolling_movement.h"

namespace tg {
namespace {

constexpr float kFullTurn = 360;
constexpr float kSettleRate = 9;  // Per second.
constexpr float kLeanRate = 8;    // Per second.

class ModelTumbler : public Component {
 public:
  void Describe(Fields& fields) override {
    REQUIRED_FIELD(model);
    FIELD(degreesPerMetre);
    FIELD(maxSpin);
    FIELD(linger);
    FIELD(restPitch);
    FIELD(maxLean);
    FIELD(leanPerSpeed);
  }

  void OnCreated() override { body = GetComponent<RollingMovement>(); }

  void OnFrame() override {
    const Vector3 velocity = body->GetVelocity();
    IsRolling() ? Tumble(glm::length(velocity)) : Settle();
    lean = Lerp(lean, std::clamp(velocity.x * leanPerSpeed, -maxLean, maxLean),
                kLeanRate * Time::Delta());
    model->SetRotation(Euler(0, 0, -lean) * Euler(restPitch + turn, 0, 0));
  }

 private:
  bool IsRolling() const {
    return body->GetGroundStatus().grounded && !body->IsCharging() && !body->IsInMount() &&
           !body->HasVehicleReference();
  }

  void Tumble(float speed) {
    const float spin = std::min(speed * degreesPerMetre, maxSpin);
    turn += spin * (1 - linger * std::cos(turn * kDegreesToRadians)) * Time::Delta();
    turn = std::fmod(turn, kFullTurn);
  }

  // A turn that is well under way is finished, never taken back.
  void Settle() {
    const float goal = turn > kFullTurn / 4 ? kFullTurn : 0;
    turn = Lerp(turn, goal, kSettleRate * Time::Delta());
  }

  Ref<SceneObject> model;
  float degreesPerMetre = 100;
  float maxSpin = 900;   // Degrees a second.
  float linger = 0.6f;   // The share of the spin that is lost while the face shows.
  float restPitch = 28;  // Degrees; the camera looks from above.
  float maxLean = 30;
  float leanPerSpeed = 2.5f;  // Degrees for each metre a second sideways.

  Ref<RollingMovement> body;
  float turn = 0;
  float lean = 0;
};

}  // namespace

REGISTER_COMPONENT(ModelTumbler);

}  // namespace tg
