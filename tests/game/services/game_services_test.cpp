#include "platform/game_services.h"
#include "game/core/asset_loader.h"
#include "game/profile/fruit/fruit.h"
#include "game/profile/fruit/fruit_stats_profile.h"
#include "game/services/achievement_handler.h"
#include "game/services/consent_dialogue_handler.h"
#include "game/services/leaderboard/leaderboard_handler.h"
#include "game/services/rating_handler.h"
#include "game/services/services_sign_in_handler.h"
#include "platform/consent.h"
#include "services_fixture.h"

namespace tg {
namespace {

using Board = LeaderboardHandler;
using SignIn = ServicesSignInHandler;

class GameServicesTest : public ServicesTest {
 protected:
  static void SignInNow() {
    SignIn::SignIn();
    RunFrames(1);
  }
  static void LoadBoard() {
    Board::GetLeaderboards();
    ASSERT_TRUE(Playtest::WaitUntil(Board::HasAllLeaderboardData, 1));
  }
};

TEST_F(GameServicesTest, ASignInEndsOnceAndOnlyARefusalIsRemembered) {
  int endings = 0;
  Do("service signin fail");
  SignIn::SignIn([&] { ++endings; });
  Wait(10);
  EXPECT_EQ(endings, 1);
  EXPECT_TRUE(SignIn::HasFailedSignInBefore());

  Do("service signin silent");
  SignIn::SignIn([&] { ++endings; });
  // The first attempt began 10 s earlier, so a time-out of about 15 s left over from it would end
  // this one after 5 s. At 14 s it must still be open and at 16 s closed.
  Wait(14);
  EXPECT_TRUE(SignIn::IsTryingToSignIn()) << "the first attempt's time-out ended the second";
  Wait(2);
  EXPECT_EQ(endings, 2);
  EXPECT_FALSE(SignIn::HasFailedSignInBefore());
}

// Keep every answer until the test gives it.
struct HeldSignIn : SignInService {
  void SignIn(std::function<void(bool)> answer) override { answers.push_back(answer); }
  void SignOut() override {}
  bool IsSignedIn() const override { return false; }
  std::vector<std::function<void(bool)>> answers;
};
struct HeldRegionCheck : ConsentService {
  void CheckRegion(std::function<void(EEARegionStatus)> answer) override {
    answers.push_back(answer);
  }
  void ShowDialog(const ConsentDialog&, bool, std::function<void(std::string)>) override {}
  void GrantAdDataPrivacyConsent() override {}
  std::vector<std::function<void(EEARegionStatus)>> answers;
};

TEST_F(GameServicesTest, AnAnswerAfterItsTimeOutIsNotTakenForTheNextAsking) {
  const auto signIn = std::make_shared<HeldSignIn>();
  Platform().signIn = signIn;
  int endings = 0;
  SignIn::SignIn([&] { ++endings; });
  Wait(16);
  SignIn::SignIn([&] { ++endings; });
  // The refusal belongs to a sign-in that has already timed out. It must neither end the open
  // attempt nor be remembered as a failure.
  signIn->answers.at(0)(false);
  EXPECT_EQ(endings, 1);
  EXPECT_TRUE(SignIn::IsTryingToSignIn());
  EXPECT_FALSE(SignIn::HasFailedSignInBefore());
  signIn->answers.at(1)(true);
  EXPECT_EQ(endings, 2);

  const auto region = std::make_shared<HeldRegionCheck>();
  Platform().consent = region;
  std::vector<EEARegionStatus> statuses;
  const auto ask = [&] {
    ConsentDialogueHandler::CheckForUseOfConsent(
        [&](EEARegionStatus status) { statuses.push_back(status); });
  };
  ask();
  Wait(4);
  ask();
  region->answers.at(0)(EEARegionStatus::InEEA);
  region->answers.at(1)(EEARegionStatus::NotInEEA);
  EXPECT_THAT(statuses, testing::ElementsAre(EEARegionStatus::Unknown, EEARegionStatus::NotInEEA));
}

TEST_F(GameServicesTest, AchievementsCountOnlyWhileSignedIn) {
  // Nobody is signed in yet, so this unlock is dropped: it reaches neither the file nor the
  // profile, even after the sign-in below.
  AchievementHandler::UnlockAchievement(AchievementTypes::FirstDollar);
  SignInNow();
  AchievementHandler::UpdateAchievementProgress(AchievementTypes::FiftyFruit, 98);
  AchievementHandler::DelayAchievementUnlock(AchievementTypes::RollCow, 8);
  // A second, shorter delay does not bring the unlock forward. Nothing is written for it at 7 s,
  // and one RollCow line is there at 9 s.
  AchievementHandler::DelayAchievementUnlock(AchievementTypes::RollCow, 1);
  Wait(7);
  EXPECT_THAT(LinesOf("achievements.txt"), testing::ElementsAre("FiftyFruit=98"));
  Wait(2);
  EXPECT_THAT(LinesOf("achievements.txt"), testing::ElementsAre("FiftyFruit=98", "RollCow=100"));
  const AchievementProfile& profile = PlayerProfileHandler::GetAchievementProfile();
  EXPECT_TRUE(profile.CheckAchievementStatus(AchievementTypes::RollCow));
  EXPECT_FALSE(profile.CheckAchievementStatus(AchievementTypes::FirstDollar));
}

TEST_F(GameServicesTest, RivalsStartFiveRanksAboveThePlayerAndEndInFillInRows) {
  SignInNow();
  // Notes the score without sending it; HasReportedScore turns true once the board is loaded.
  Board::CheckToReportScore(1500, 1200);
  EXPECT_FALSE(Board::HasReportedScore());
  LoadBoard();
  EXPECT_TRUE(Board::HasReportedScore());

  const Board::Entries rivals = Board::GetRivalLeaderboardEntries();
  ASSERT_EQ(rivals.size(), 20);
  // Index 5 holds rank 19, so the list starts at rank 14 and index 13 is rank 27. The value at
  // index 14 is four fifths of the one above it: 180 gives 144.
  EXPECT_EQ(rivals[5], (LeaderboardEntryData{19, "You", 1500}));
  EXPECT_EQ(rivals[13], (LeaderboardEntryData{27, "Pip Bot", 180}));
  EXPECT_EQ(rivals[14], (LeaderboardEntryData{28, "PearShaped", 144}));
  EXPECT_EQ(PlayerProfileHandler::GetPlayerProfile_FruitStats().GetLongestDistanceTravelled(),
            1500);

  // The player now stands at 19. Coming from 0 counts as a new rank, and so does a climb from 20,
  // while staying at 19 or falling from 18 does not.
  for (const auto& [before, isNew] : {std::pair(0.f, true), {20, true}, {19, false}, {18, false}}) {
    PlayerProfileHandler::GetLeaderboardProfile().SetPreviousPlayerEntryData({before});
    EXPECT_EQ(Board::CheckForNewRank(), isNew) << "from rank " << before;
  }

  EXPECT_TRUE(Board::CheckForNewHighScore());
  const Fruit apple(AssetLoader::GetFruitDefinition("Apple"), "");
  PlayerProfileHandler::GetPlayerProfile_FruitStats().UpdateFruitStats({&apple, /*dead=*/true, 40});
  EXPECT_FALSE(Board::CheckForNewHighScore()) << "the record belongs to the run before";
}

TEST_F(GameServicesTest, AFailingBoardIsAllFillInRowsAndNoRankUp) {
  SignInNow();
  Do("service leaderboard fail");
  LoadBoard();
  const Board::Entries top = Board::GetTop20LeaderboardEntries();
  EXPECT_EQ(top[0].value, 17216);
  // Four fifths of 17216 is 13772.8, and the fraction is dropped.
  EXPECT_EQ(top[1].value, 13772);
  EXPECT_EQ(top[19].rank, 20);
  EXPECT_FALSE(Board::CheckForNewRank());
}

TEST_F(GameServicesTest, TheRatingAskWaitsFiveDaysAndStopsOnceTaken) {
  const auto isAsked = [](double daysLater) {
    // The days add up from call to call: 4.9 and then 0.2 make 5.1 since the dismissal, so the
    // check in between, which showed nothing, did not restart the wait.
    Time::Skip(daysLater * 24 * 3600);
    RatingHandler::ShowRateGamePopupIfPossible();
    Wait(0.5);
    return Scenes::Root()->Find("Rating Pop-up") != nullptr;
  };
  ASSERT_TRUE(isAsked(0));
  Do("press Dismiss");
  EXPECT_FALSE(isAsked(4.9));
  ASSERT_TRUE(isAsked(0.2));
  Do("press Confirm");
  EXPECT_FALSE(isAsked(100));
}

}  // namespace
}  // namespace tg
