/*
 * Prices a picked fruit and moves it to and from a save chunk. The stored value already includes
 * the rarity, while the level bonus is worked out at each reading and never stored.
 */
#include "game/profile/fruit/fruit.h"

#include "engine/base/log.h"
#include "game/profile/fruit/fruit_level_rewards.h"
#include "game/profile/saving/save_chunk.h"

namespace tg {

double Fruit::GetValue(bool modifyByFruitLevel) const {
  if (!modifyByFruitLevel) return m_Value;
  return FruitLevelRewards::GetModifiedValue(m_Definition->GetFruitType(), m_Value);
}

std::optional<SaveChunk> Fruit::GetSavableChunk() const {
  SaveChunk chunk;
  if (!chunk.UpdateData("definition", m_Definition)) {
    LogError("Save Failed");
    return std::nullopt;
  }
  chunk.UpdateData("creationTime", m_CreationDateTime);
  chunk.UpdateData("value", m_Value);
  return chunk;
}

// Stops at the first entry that can't be read, so a false result can leave the fields before it
// already replaced.
bool Fruit::LoadFromChunk(const SaveChunk& saveChunk) {
  return saveChunk.GetData("definition", m_Definition) &&
         saveChunk.GetData("creationTime", m_CreationDateTime) &&
         saveChunk.GetData("value", m_Value);
}

}  // namespace tg
