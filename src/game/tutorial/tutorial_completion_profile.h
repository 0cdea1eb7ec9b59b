// Which tutorials the player has finished, one saved bit each.
#pragma once

#include <limits>

#include "game/profile/saving/save_chunk.h"

namespace tg {

// Powers of two, since the values are combined in one int: Introduction and MarketIntro together
// give 5. They are saved, so existing values must stay, and a new type takes the next free bit,
// 16.
enum class TutorialTypes { Introduction = 1, TreePicking = 2, MarketIntro = 4, MarketBoosting = 8 };

class TutorialCompletionProfile {
 public:
  void TutorialComplete(TutorialTypes tutorialType) {
    tutorialProgress |= static_cast<int>(tutorialType);
  }
  bool IsTutorialComplete(TutorialTypes tutorialType) const {
    // Adding a bit that is already there changes nothing: with progress 5, 5 | 4 is 5, so true,
    // but 5 | 2 is 7, so false.
    return (tutorialProgress | static_cast<int>(tutorialType)) == tutorialProgress;
  }
  // Completes every tutorial, whichever is named.
  void DebugMakeTutorialComplete(TutorialTypes) {
    // Sets bits 0 to 30, including those no type uses yet.
    tutorialProgress = std::numeric_limits<int>::max();
  }

  SaveChunk GetSavableChunk() const {
    SaveChunk chunk;
    // LoadFromChunk must read the same key.
    chunk.UpdateData("tutorialProgress", tutorialProgress);
    return chunk;
  }
  void LoadFromChunk(const SaveChunk& saveChunk) {
    saveChunk.GetData("tutorialProgress", tutorialProgress);
  }

 private:
  int tutorialProgress = 0;
};

}  // namespace tg
