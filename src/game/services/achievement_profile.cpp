/*
 * Keeps the unlocked achievements as one bit each in a single integer, which is saved and loaded
 * whole. Because the bits themselves are saved, an existing enum value must keep its position.
 */
#include "game/services/achievement_profile.h"

#include <bit>

#include "engine/base/log.h"
#include "game/profile/saving/save_chunk.h"

namespace tg {

std::string AchievementId(AchievementTypes type) {
  // Must follow the enum's order: RollCow is 1 << 10, so countr_zero gives 10 and picks the
  // eleventh name. A value of zero has no set bit, and at() throws.
  static constexpr std::array kIdsByBit = {
      "FirstLegendary",   "FirstDollar",  "PlantTieredTree",  "UpgradeCannon",     "BuildTractor",
      "OneMillionMeters", "FiftyFruit",   "UltimateTree",     "OneBillionDollars", "FlyInUFO",
      "RollCow",          "WatchCredits", "SocialMediaShare", "BailOutAirborne",   "DieAtMarket"};
  return kIdsByBit.at(std::countr_zero(static_cast<unsigned>(type)));
}

void AchievementProfile::UpdateUnlockStatus(AchievementTypes type) {
  if (CheckAchievementStatus(type)) return;
  achievementProgress |= static_cast<int>(type);
  LogInfo("UNLOCKED ACHIEVEMENT! - {}", AchievementId(type));
}

bool AchievementProfile::CheckAchievementStatus(AchievementTypes type) const {
  return (achievementProgress & static_cast<int>(type)) != 0;
}

SaveChunk AchievementProfile::GetSaveableChunk() const {
  SaveChunk chunk;
  chunk.UpdateData("achievementProgressv2", achievementProgress);
  return chunk;
}

void AchievementProfile::LoadFromChunk(const SaveChunk& chunk) {
  chunk.GetData("achievementProgressv2", achievementProgress);
}

}  // namespace tg
