// The permanent bonus on dog-house rewards that the starter pack turns on.
#pragma once

#include "game/profile/saving/save_chunk.h"

namespace tg {

class DogBonusProfile {
 public:
  static constexpr int DOG_BONUS_MULTIPLIER = 5;

  bool IsDogBonusActive() const { return bonusActive; }
  void ActivateDogBonus() { bonusActive = true; }
  // These multiply whether or not the bonus is active.
  static int MultiplyValueWithBonus(int value) { return value * DOG_BONUS_MULTIPLIER; }
  static double MultiplyValueWithBonus(double value) { return value * DOG_BONUS_MULTIPLIER; }

  SaveChunk GetSavableChunk() const {
    SaveChunk chunk;
    chunk.UpdateData("bonusActive", bonusActive);
    return chunk;
  }
  void LoadFromChunk(const SaveChunk& saveChunk) {
    bonusActive = false;
    saveChunk.GetData("bonusActive", bonusActive);
  }

 private:
  bool bonusActive = false;
};

}  // namespace tg
