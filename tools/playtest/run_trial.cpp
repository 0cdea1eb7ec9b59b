// `trial SECONDS survive|sell|idle` plays the current run under watch, and answers with its figures
// and with whatever must never happen to a fruit. tools/seed-sweep repeats it over many seeds.
#include <set>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/level/level_generator.h"
#include "game/run/player_character.h"
#include "game/run/player_score_tracker.h"
#include "game/run/rolling_movement.h"
#include "playtest/autopilot.h"
#include "playtest/playtest.h"

namespace tg {
namespace {

constexpr float kProgress = 3;  // Metres that a fruit must gain in the longest standstill.
constexpr float kLongestStandstill = 10;  // Seconds.
constexpr float kLongestOverNothing = 1;  // Seconds.
constexpr float kTouching = 0.8f;         // Metres.
constexpr float kDeepestDrop = 500;       // Metres.

// One sum is enough: an infinity or a NaN in any component carries through, and opposite
// infinities add up to NaN.
bool IsFinite(const Vector3& v) { return std::isfinite(v.x + v.y + v.z); }

// In the chunk's own terms, with what is touching there, so that the place can be found in content.
std::string Whereabouts(const Vector3& at) {
  std::string text;
  for (const PathPiece& piece : LevelGenerator::instance->GetPath()) {
    // The first piece not yet passed is the one under the place. Beyond the last piece, the text
    // names only the colliders.
    if (piece.IsPastPiece(at)) continue;
    const Vector3 local = at - piece.GetChunk()->GetStartPosition();
    text = fmt::format("in {} at x {:.1f} z {:.1f}", piece.GetChunkInfo().name, local.x, local.z);
    break;
  }
  for (const Collider* collider :
       Physics::OverlapSphere(at, kTouching, {Layer::Default, Layer::Ground, Layer::Wall})) {
    text += fmt::format(", by {} ({})", collider->Name(), EnumName(collider->Object()->GetLayer()));
  }
  return text;
}

// Watches the run from inside its scene: OnLateFrame samples the lead body and checks every body
// in each frame, and Report sums up at the end. It goes when the scene goes, which kTrial notices
// through its Ref.
class RunWatch : public Component {
 public:
  void OnEnabled() override {
    PlayerScoreTracker::OnPlayerPerformedTrick.Add(
        this, [this](PlayerTrickTypes type, float, int) { tricks.insert(EnumName(type)); });
    PlayerCharacter::OnPlayerHurt.Add(this, [this](float) { ++injuries; });
    // Starting from 0 instead would report a standstill at once in a game that has been running
    // for over 10 seconds.
    lastProgressTime = lastOverGroundTime = Time::Now();
  }

  void OnLateFrame() override {
    const Character* character = PlayerCharacter::GetCharacter();
    const RollingMovement* lead = character ? character->GetLeadBody() : nullptr;
    if (!lead) return;
    position = lead->GetPosition();
    // Keeps the last health above zero, so that `died` tells what was left just before the end. A
    // death at 100% was not one of gradual injury.
    if (const float now = character->GetCharacterHealthInfo().healthPercentage(); now > 0)
      health = now;
    speeds.push_back(glm::length(lead->GetVelocity()));
    // Time in a mount never counts as standing still.
    if (lead->IsInMount()) lastProgressTime = Time::Now();
    CheckProgress();
    CheckBodies(*character);
  }

  void Report(Json& answer) {
    // Sorting loses the order of the samples, which the median and the count do not need.
    std::ranges::sort(speeds);
    answer["end"] = PlayerCharacter::IsPlayerDead() ? "dead"
                    : Autopilot::HasRunHalted()     ? "market"
                                                    : "time";
    // There is one sample per frame with a lead body, so 1800 samples are 30 seconds.
    answer["seconds"] = std::round(speeds.size() * Playtest::kFrameSeconds);
    answer["distance"] = PlayerScoreTracker::GetDistanceTravelled();
    // With an even count this is the upper of the middle two: 10, 12, 14, 20 gives 14.
    answer["medianSpeed"] = speeds.empty() ? 0 : std::round(speeds[speeds.size() / 2]);
    answer["scrap"] = PlayerScoreTracker::GetScrapCollected();
    answer["injuries"] = injuries;
    answer["tricks"] = tricks;
    answer["fault"] = fault;
    if (PlayerCharacter::IsPlayerDead())
      answer["died"] = fmt::format("{:.0f}% {}", health * 100, Whereabouts(position));
  }

 private:
  void CheckProgress() {
    // From a furthest point of 100, reaching 102.9 changes nothing and 103.1 restarts the clock.
    // Rolling back does not lower the mark. The start at minus infinity makes the first frame
    // count as progress.
    if (position.z > furthest + kProgress) {
      furthest = position.z;
      lastProgressTime = Time::Now();
    }
    if (Time::Now() - lastProgressTime > kLongestStandstill) Note("stuck", position);
  }

  void CheckBodies(const Character& character) {
    for (const RollingMovement* body : character.GetBodies()) {
      if (!body) continue;
      const Vector3 at = body->GetPosition();
      if (!IsFinite(at) || !IsFinite(body->GetVelocity()) ||
          !std::isfinite(body->GetHealthInfo().currentHealth)) {
        return Note("not a number", position);
      }
      // The ray is long, so that a high jump or a deep drop with ground below is not taken for
      // leaving the track.
      if (Physics::Raycast(at, -kUp, kDeepestDrop, PhysicsUtilities::GetGroundCheckMask()))
        continue;
      if (Time::Now() - lastOverGroundTime > kLongestOverNothing) Note("off the track", at);
      // Leaves without renewing the time, so it is renewed only in frames where every body has
      // ground below. One stray body of a flock is enough to be noted after a second.
      return;
    }
    lastOverGroundTime = Time::Now();
  }

  void Note(std::string_view what, const Vector3& at) {
    // Only the first fault is kept, as later ones may merely follow from it.
    if (fault.empty()) fault = fmt::format("{} {}", what, Whereabouts(at));
  }

  Vector3 position{0};
  std::vector<float> speeds;
  std::set<std::string> tricks;
  float health = 1;
  int injuries = 0;
  float furthest = -kInfinity;
  float lastProgressTime = 0;
  float lastOverGroundTime = 0;
  std::string fault;
};

const PlaytestCommand kTrial("trial", [](Arguments& in, Json& answer) {
  const double seconds = in.Number();
  const std::string style = in.Word();
  if (style != "survive" && style != "sell" && style != "idle") {
    throw CommandError("the styles are survive, sell and idle");
  }
  if (!PlayerCharacter::GetCharacter()) throw CommandError("there is no run to play");
  const Ref<RunWatch> watch = SceneObject::Create("Run Watch")->AddComponent<RunWatch>();
  if (style == "idle") {
    // No finger touches the screen; the run rolls on until it halts or the time is up.
    Playtest::WaitUntil(&Autopilot::HasRunHalted, seconds);
  } else {
    Autopilot(style == "sell" ? Goal::Sell : Goal::Survive).Play(seconds);
  }
  // The frames just played may have unloaded the scene, and the watch with it, so its figures
  // cannot be read before this test.
  if (!watch) throw CommandError("the run's scene was left");
  watch->Report(answer);
  // Otherwise a second trial in the same run would have two watches at work.
  watch->Object()->Destroy();
});

}  // namespace
}  // namespace tg
