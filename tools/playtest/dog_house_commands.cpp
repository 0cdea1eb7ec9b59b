// Shortcuts to the dog house's rewards.
#include "game/profile/dog_bonus_profile.h"
#include "game/profile/player_profile_handler.h"
#include "game/progression/dog_house/in_game_rewarder.h"
#include "game/services/limited_time_offer_profile.h"
#include "playtest/playtest.h"

namespace tg {
namespace {

// The rewarder has no instance until the game has booted.
void RequireBoot() {
  if (!InGameRewarder::instance) throw CommandError("boot first");
}

const PlaytestCommand kDogReward("dog-reward", [](Arguments& in, Json&) {
  RequireBoot();
  const auto wanted = ParseEnum<InGameRewarder::RewardType>(in.Word());
  if (!wanted) throw CommandError("the kinds are Money, Scrap, Premium and MysteryFruit");
  // The kind is left to chance, so rewards are forced until the wanted one comes up. The first is
  // always a fresh one, even if the current kind already fits.
  do {
    InGameRewarder::ForceReward();
  } while (InGameRewarder::GetRewardType() != wanted);
});

const PlaytestCommand kGoldenDog("golden-dog", [](Arguments&, Json&) {
  RequireBoot();
  PlayerProfileHandler::GetDogBonusProfile().ActivateDogBonus();
  // Raised after the bonus is active, so listeners find it switched on.
  PlayerProfileHandler::GetLimitedTimeOfferProfile().OnOfferClaimed.Raise();
});

}  // namespace
}  // namespace tg
