// `saves`: what the local save files and the stand-in's cloud slot hold, as the next load finds
// them.
#include "engine/base/files.h"
#include "engine/base/names.h"
#include "game/core/date_time_utilities.h"
#include "game/profile/save_stamp.h"
#include "game/profile/saving/file_handler.h"
#include "game/profile/saving/saving_handler.h"
#include "game/progression/challenges/challenge_progress.h"
#include "platform/local/local_services.h"
#include "playtest/playtest.h"

namespace tg {
namespace {

Json SecondsOf(const std::string& date) {
  const std::optional<DateTime> parsed = DateTimeUtilities::TryParse(date);
  return parsed ? Json(parsed->time_since_epoch().count()) : Json();
}

// The level and the three fractions of each fruit type that has come anywhere on its ladder.
Json ChallengesOf(const SaveChunk* section) {
  Json fruitTypes = Json::object();
  if (!section) return fruitTypes;
  ChallengeProgressProfile challenges;
  challenges.LoadFromChunk(*section);
  for (FruitTypes type : EnumValues<FruitTypes>()) {
    const ChallengeLevelProgress& progress = challenges.GetProgress(type);
    Json fractions = Json::array();
    bool started = progress.GetCurrentLevel() > 1;
    for (int slot = 0; slot < CHALLENGES_PER_LEVEL; ++slot) {
      fractions.push_back(progress.GetProgress(slot));
      started |= progress.GetProgress(slot) > 0;
    }
    if (!started) continue;
    fruitTypes[EnumName(type)] = {{"level", progress.GetCurrentLevel()}, {"progress", fractions}};
  }
  return fruitTypes;
}

// Null for a copy that is absent or does not read.
Json Describe(const std::optional<std::string>& bytes) {
  if (!bytes) return nullptr;
  const std::optional<SaveChunk> chunk = FileHandler::GetChunkFromBytes(AsBytes(*bytes));
  std::string date;
  if (!chunk || !chunk->GetData("lastSaveDate", date)) return nullptr;
  SaveStamp stamp;
  stamp.LoadFromChunk(*chunk, date);
  double money = 0;
  int scrap = 0, premium = 0;
  chunk->GetData("money", money);
  chunk->GetData("scrap", scrap);
  chunk->GetData("premium", premium);
  return {{"date", SecondsOf(date)},
          {"latest", SecondsOf(stamp.GetLatestSaveDate())},
          {"saves", stamp.GetSaveCount()},
          {"money", money},
          {"scrap", scrap},
          {"premium", premium},
          {"challenges", ChallengesOf(chunk->FindChunk("challengeProfile"))}};
}

const PlaytestCommand kSaves("saves", [](Arguments&, Json& answer) {
  const std::optional<std::string> local = FileHandler::GetLoadFilePath();
  answer["local"] = Describe(local ? ReadFile(*local) : std::nullopt);
  answer["cloud"] = Describe(ReadFile(LocalSavedGamePath(SavingHandler::cloudSaveName)));
});

}  // namespace
}  // namespace tg
