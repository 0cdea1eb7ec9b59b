// A shortcut to any place on the mountain.
#include "playtest/track_commands.h"

#include "engine/scene/scenes.h"
#include "game/level/level_generator.h"
#include "game/level/track/track_ground.h"
#include "game/run/characters/character.h"
#include "game/run/follow_player_camera.h"
#include "game/run/mounts/mount_base.h"
#include "game/run/player_character.h"
#include "game/run/rolling_movement.h"
#include "playtest/playtest.h"

namespace tg {
namespace {

// Moves the fruit by setting the positions and velocities of its bodies directly. RollOnTo hops
// along the path one step at a time and runs a few frames after each hop, relying on the path
// having moved on by the next one. The warp command and RollIntoMount both build on it, then give
// the fruit its final place and speed. The report goes the other way, from a world position back
// to chunk coordinates.
constexpr int kMostPieces = 200;
constexpr float kCruisingSpeed = 26;
constexpr float kBodyHeight = 0.6f;
constexpr float kBodySpacing = 1.1f;

const TrackShape& ShapeOf(const LevelChunkBase& chunk) {
  return chunk.Object()->GetComponentInChildren<TrackGround>()->Shape();
}

const PlaytestCommand kWarp("warp", [](Arguments& arguments, Json&) {
  const Vector2 spot = arguments.Point();
  // RollOnTo leaves the fruit at rest near the chunk's start, so this second placing sets the
  // wanted spot and gets it rolling.
  PlaceFruit(RollOnTo(arguments.Rest()), spot, kCruisingSpeed);
});

// Where on the mountain the fruit is, in the terms that chunks are written in.
const PlaytestReport kTrackReport([](Json& state) {
  if (!LevelGenerator::IsLevelLoaded() || !PlayerCharacter::IsThereAPlayer()) return;
  const Vector3 position = PlayerCharacter::GetPlayerPosition();
  const std::vector<PathPiece>& path = LevelGenerator::instance->GetPath();
  // The test picks the index: 0 while the player is still on the first piece, 1 once past it.
  const LevelChunkBase& chunk = *path[path[0].IsPastPiece(position)].GetChunk();
  const Vector3 local = chunk.Object()->InverseTransformPoint(position);
  state["track"] = {{"chunk", chunk.Name()},
                    {"variants", chunk.GetChunkInfo().subSectionIndexes},
                    {"x", local.x - ShapeOf(chunk).Place({0, 0, local.z}).x},
                    {"z", local.z}};
});

}  // namespace

LevelChunkBase& RollOnTo(const std::string& chunkName) {
  for (int piece = 0; piece < kMostPieces; ++piece) {
    // Checked on each pass, since the frames run below can end the run. Leaving the loop leads to
    // the throw.
    if (!LevelGenerator::IsLevelLoaded() || PlayerCharacter::IsPlayerDead()) break;
    LevelChunkBase& next = *LevelGenerator::instance->GetPath()[2].GetChunk();
    PlaceFruit(next, {0, 2}, 0);
    Playtest::Wait(3 * Playtest::kFrameSeconds);
    // An empty text matches at once, so RollOnTo("") is a single hop.
    if (next.Name().find(chunkName) != std::string::npos) return next;
  }
  throw CommandError("the run does not come to a chunk named '" + chunkName + "'");
}

Vector3 RollIntoMount(const std::string& mountName) {
  constexpr float kFarthest = 120;
  for (int piece = 0; piece < kMostPieces; ++piece) {
    RollOnTo("");
    for (const MountBase* mount : FindAllInScene<MountBase>()) {
      const Vector3 place = mount->Object()->Position();
      const float ahead = place.z - PlayerCharacter::GetPlayerPosition().z;
      // The name must match exactly, unlike the part of a name that RollOnTo accepts.
      if (mount->Name() != mountName || ahead <= 0 || ahead >= kFarthest) continue;
      RollingMovement* body = PlayerCharacter::GetCharacter()->GetLeadBody();
      // From 4 m short at 26 m/s the body needs about 0.15 s. Sinking at 4 m/s it drops some 0.6
      // of its 0.8 m, and so arrives just above the mount's origin.
      body->Object()->SetPosition(place + Vector3(0, 0.8f, -4));
      body->HardSetVelocity({0, -4, kCruisingSpeed});
      return place;
    }
  }
  throw CommandError("the run does not come to a mount named '" + mountName + "'");
}

void PlaceFruit(const LevelChunkBase& chunk, Vector2 spot, float speed) {
  const TrackShape& shape = ShapeOf(chunk);
  const Vector3 heading = shape.Place({spot.x, 0, spot.y + 1}) - shape.Place({spot.x, 0, spot.y});
  for (RollingMovement* body : PlayerCharacter::GetCharacter()->GetBodies()) {
    if (MountBase* mount = body->GetMount()) mount->DetachSelf(true);
    body->Object()->SetPosition(
        chunk.Object()->TransformPoint(shape.Place({spot.x, kBodyHeight, spot.y})));
    body->HardSetVelocity(Normalized(heading) * speed);
    FollowPlayerCamera::HardSetCameraPosition(body->GetPosition());
    // Later bodies go further ahead: from 2 they stand at 2, 3.1, 4.2. The spot is a copy, so the
    // caller's stays as it was.
    spot.y += kBodySpacing;
  }
}

}  // namespace tg
