#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "game/profile/saving/nrbf.h"
#include "support/game_process.h"
#include "support/screen_state.h"
#include "support/temporary_folder.h"

namespace tg {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Where the first start dies, what that leaves, and what the next starts must show.
struct KillPoint {
  const char* name;
  const char* product;  // The control that opens the store's sheet.
  const char* answer;   // The sheet's button, or none.
  const char* beforeKill;
  int savedPremium;  // In the newest save that the kill leaves.
  bool isPending;    // With the store, after the kill.
  int premium;
  int scrap;
  const char* onRestart = nullptr;  // The second start dies too, after this.
  bool damagesNewestSave = false;   // Before the restart, so that the load falls back on the older.
};

constexpr const char* kAtOnce = "wait 0";
constexpr const char* kOneFrame = "wait 0.0167";
constexpr const char* kTwoFrames = "wait 0.0334";
constexpr const char* kThreeFrames = "wait 0.05";

// The charge is made as the sheet's button is let go. Its notice reaches the game two frames
// later, with the grant and its saves into both files; the store hears a frame after that that the
// grant is stored.
constexpr KillPoint kKillPoints[] = {
    {"WithTheSheetOpen", "CurrencyTeir1", nullptr, kAtOnce, 50, false, 50, 0},
    {"AfterCancelling", "CurrencyTeir1", "Cancel", "wait 1", 50, false, 50, 0},
    {"AtTheCharge", "CurrencyTeir1", "Buy", kAtOnce, 50, true, 75, 0},
    {"WithTheNoticeOnItsWay", "CurrencyTeir1", "Buy", kOneFrame, 50, true, 75, 0},
    {"AfterTheGrantIsSaved", "CurrencyTeir1", "Buy", kTwoFrames, 75, true, 75, 0},
    {"AfterTheStoreIsTold", "CurrencyTeir1", "Buy", kThreeFrames, 75, false, 75, 0},
    {"LongAfter", "CurrencyTeir1", "Buy", "wait 2", 75, false, 75, 0},
    {"AtTheChargeWithADamagedSave", "CurrencyTeir1", "Buy", kAtOnce, 50, true, 75, 0, nullptr,
     true},
    {"AfterTheStoreIsToldWithADamagedSave", "CurrencyTeir1", "Buy", kThreeFrames, 75, false, 75, 0,
     nullptr, true},
    {"AtTheChargeAndInTheTitle", "CurrencyTeir1", "Buy", kAtOnce, 50, true, 75, 0, "wait 1"},
    {"AtTheChargeAndAtTheMenu", "CurrencyTeir1", "Buy", kAtOnce, 50, true, 75, 0, "boot"},
    {"AfterTheGrantAndAtTheMenu", "CurrencyTeir1", "Buy", kTwoFrames, 75, true, 75, 0, "boot"},
    {"StarterPackWithTheSheetOpen", "Buy Offer", nullptr, kAtOnce, 50, false, 50, 0},
    {"StarterPackAtTheCharge", "Buy Offer", "Buy", kAtOnce, 50, true, 210, 400},
    {"StarterPackWithTheNoticeOnItsWay", "Buy Offer", "Buy", kOneFrame, 50, true, 210, 400},
    {"StarterPackAfterTheGrantIsSaved", "Buy Offer", "Buy", kTwoFrames, 210, true, 210, 400},
    {"StarterPackAfterTheStoreIsTold", "Buy Offer", "Buy", kThreeFrames, 210, false, 210, 400},
    {"StarterPackAtTheChargeAndAtTheMenu", "Buy Offer", "Buy", kAtOnce, 50, true, 210, 400, "boot"},
};

class PurchaseKillJourney : public testing::TestWithParam<KillPoint> {
 protected:
  bool IsStarterPack() const { return std::string_view(GetParam().product) == "Buy Offer"; }
  bool IsCharged() const { return GetParam().premium > 50; }

  void BuyAndDie() {
    GameProcess game(data.Path());
    // Time away brings the dog's gift, which puts the starter pack on sale.
    game.Play({"boot", "skip-tutorials", "wait 1", "away 7200", "wait 2", "press Thanks", "wait 2",
               "press Back", "wait 1", "press Store", "wait 1.5",
               std::string("press ") + GetParam().product, "wait 0.5"});
    if (GetParam().answer) game.Do(std::string("press ") + GetParam().answer);
    game.Do(GetParam().beforeKill);
    game.Kill();

    int savedPremium = 0;
    NewestSave().GetData("premium", savedPremium);
    EXPECT_EQ(savedPremium, GetParam().savedPremium) << "the kill comes where the row says";
    EXPECT_EQ(PendingInStore().size(), GetParam().isPending ? 1 : 0);
  }

  // The clock of each start goes on from where the first one died, at about 14:00:20. A longer
  // absence would bring the dog's gift again.
  GameProcess Restart() {
    const int second = 25 + 5 * ++restarts;
    return GameProcess(data.Path(), {"--utc", fmt::format("2030-01-31T14:00:{}", second)});
  }

  void StartAndDie(const char* command) {
    GameProcess game = Restart();
    game.Do(command);
    game.Kill();
  }

  // Starts again, checks the balances, the store's page and the save, and quits.
  void ExpectOneGrant() {
    GameProcess game = Restart();
    game.Play({"boot", "wait 1"});
    const Json state = game.Do("state");
    EXPECT_EQ(state["premium"], GetParam().premium);
    EXPECT_EQ(state["scrap"], GetParam().scrap);
    game.Play({"press Store", "wait 1.5"});
    EXPECT_EQ(FindControl(game.Do("state"), "Buy Offer").is_null(), IsStarterPack() && IsCharged())
        << "the starter pack is on sale until it is bought";
    game.Play({"press Back", "wait 1"});

    const SaveChunk save = NewestSave();
    ASSERT_TRUE(save.FindChunk("dogBonusProfile") && save.FindChunk("limitedTimeOfferProfile"));
    bool hasPurchased = false;
    save.GetData("hasPurchasedIAP", hasPurchased);
    EXPECT_EQ(hasPurchased, IsCharged());
    bool dogBonus = false;
    save.FindChunk("dogBonusProfile")->GetData("bonusActive", dogBonus);
    EXPECT_EQ(dogBonus, IsStarterPack() && IsCharged());
    std::vector<std::string> claimed;
    save.FindChunk("limitedTimeOfferProfile")->GetData("claimedOffers", claimed);
    if (IsStarterPack() && IsCharged()) {
      EXPECT_THAT(claimed, ElementsAre("StarterPack"));
    } else {
      EXPECT_THAT(claimed, IsEmpty());
    }
  }

  std::string NewestSavePath() const {
    std::vector<std::string> saves = ListFiles(data.Path());
    std::erase_if(saves, [](const std::string& name) { return !name.ends_with(".froot"); });
    return saves.empty() ? "" : data.Path() + "/" + saves.back();
  }
  SaveChunk NewestSave() const {
    const std::string bytes = ReadFile(NewestSavePath()).value_or("");
    return ReadNrbf(AsBytes(bytes)).chunk.value_or(SaveChunk{});
  }
  void DamageNewestSave() const {
    const std::string bytes = ReadFile(NewestSavePath()).value_or("");
    ASSERT_TRUE(WriteFileAtomically(NewestSavePath(), bytes.substr(0, bytes.size() / 2)));
  }

  std::vector<std::string> PendingInStore() const {
    std::vector<std::string> pending;
    const std::string record = ReadFile(data.Path() + "/services/purchases.txt").value_or("");
    for (const std::string_view line : Split(record, '\n')) {
      if (line.starts_with("pending.")) pending.emplace_back(line);
    }
    return pending;
  }

  TemporaryFolder data;
  int restarts = 0;
};

TEST_P(PurchaseKillJourney, GrantsWhatWasChargedOnceAfterARestart) {
  BuyAndDie();
  if (GetParam().damagesNewestSave) DamageNewestSave();
  if (GetParam().onRestart) StartAndDie(GetParam().onRestart);
  ExpectOneGrant();
  EXPECT_THAT(PendingInStore(), IsEmpty()) << "the store has heard that the grant is stored";
  ExpectOneGrant();
}

INSTANTIATE_TEST_SUITE_P(Store, PurchaseKillJourney, testing::ValuesIn(kKillPoints),
                         [](const auto& point) { return std::string(point.param.name); });

}  // namespace
}  // namespace tg
