// The commands and the part of the report that concern the player's belongings.
#include "game/profile/fruit/fruit_definition.h"
#include "game/profile/fruit/fruit_stats_profile.h"
#include "game/profile/player_profile_handler.h"
#include "game/run/characters/multi_characters.h"
#include "game/run/characters/single_body_characters.h"
#include "playtest/playtest.h"

namespace tg {
namespace {

int WholeAmount(double amount) {
  // Tested before the cast, since converting a double beyond int's range is undefined. The cast
  // drops the fraction: 2.9 becomes 2 and -2.9 becomes -2.
  if (std::abs(amount) > std::numeric_limits<int>::max())
    throw CommandError("the amount is too large");
  return static_cast<int>(amount);
}

const char* CharacterKind(const CharacterDefinition* definition) {
  // The first match wins, so a class derived from another one here has to be tested before its
  // base. A null definition fails every cast and counts as "standard".
  if (dynamic_cast<const TwoInOneRollingCharacterDefinition*>(definition)) return "two-in-one";
  if (dynamic_cast<const MultiRollingCharacterDefinition*>(definition)) return "multi";
  if (dynamic_cast<const MultiInOneRollingCharacterDefinition*>(definition)) return "multi-in-one";
  return "standard";
}

const PlaytestCommand kGive("give", [](Arguments& in, Json&) {
  const std::string currency = in.Word();
  const double amount = in.Number();
  if (!PlayerProfileHandler::IsInitialized())
    throw CommandError("there is no profile yet; boot first");
  // Money keeps its fraction, while scrap and premium are cut to whole amounts. Each match
  // returns, so only an unknown currency reaches the throw.
  if (currency == "money") return PlayerProfileHandler::ChangePlayerProfile_Money(amount);
  if (currency == "scrap")
    return PlayerProfileHandler::ChangePlayerProfile_Scrap(WholeAmount(amount));
  if (currency == "premium")
    return PlayerProfileHandler::ChangePlayerProfile_Premium(WholeAmount(amount));
  throw CommandError("the currencies are money, scrap and premium");
});

const PlaytestCommand kFruits("fruits", [](Arguments&, Json& answer) {
  for (const FruitDefinition* kind : Assets::FindAll<FruitDefinition>()) {
    // The first push_back turns the missing field into an array; with no fruit kinds the answer
    // has no `fruits` at all.
    answer["fruits"].push_back({{"name", kind->Name()},
                                {"type", EnumName(kind->GetFruitType())},
                                {"rarity", EnumName(kind->GetFruitRarity())},
                                {"character", CharacterKind(kind->GetCharacterDefinition())}});
  }
});

// discover FRUIT: enters that kind in the collection book.
const PlaytestCommand kDiscover("discover", [](Arguments& in, Json&) {
  // Rest rather than Word, because a kind's name may contain blanks.
  const FruitDefinition* kind = Assets::Find<FruitDefinition>(in.Rest());
  if (!kind || !PlayerProfileHandler::IsInitialized())
    throw CommandError("needs a boot and a fruit kind's name");
  PlayerProfileHandler::GetPlayerProfile_FruitStats().UpdateFruitDiscovery(kind);
});

const PlaytestReport kCurrencies([](Json& state) {
  // Zeros stand in until a profile is loaded, so that `state` works before the boot. The `loaded`
  // field of `vitals` tells that case from an empty purse.
  const bool loaded = PlayerProfileHandler::IsInitialized();
  state["money"] = loaded ? PlayerProfileHandler::GetPlayerProfile_Money() : 0;
  state["scrap"] = loaded ? PlayerProfileHandler::GetPlayerProfile_Scrap() : 0;
  state["premium"] = loaded ? PlayerProfileHandler::GetPlayerProfile_Premium() : 0;
});

}  // namespace
}  // namespace tg
