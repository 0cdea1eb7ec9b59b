/*
 * Pairs a fruit type's saved progress with the authored challenges of the level it has reached,
 * loading the dictionary on the first request and keeping the pointer in a static for later ones.
 */
#include "game/progression/challenges/challenge_handler.h"

#include "game/core/asset_loader.h"
#include "game/profile/player_profile_handler.h"
#include "game/progression/challenges/challenge_dictionary.h"

namespace tg {

ChallengeLevelInfo ChallengeHandler::GetChallengeInfo(FruitTypes type) {
  DictionaryCheck();
  ChallengeLevelProgress& progress = PlayerProfileHandler::GetChallengeProfile().GetProgress(type);
  return {&progress, challengeDictionary->GetLevel(progress.GetCurrentLevel(), type)};
}

void ChallengeHandler::DictionaryCheck() {
  if (!challengeDictionary) challengeDictionary = AssetLoader::LoadChallengeDictionary();
}

}  // namespace tg
