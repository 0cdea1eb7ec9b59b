// Every screen in every language. A missing term, a missing glyph or an overflow is a logged error,
// which fails any test; this one also refuses text that has shrunk beyond reading.
#include "engine/base/strings.h"
#include "engine/text/localized_text.h"
#include "engine/text/rich_text.h"
#include "engine/text/text.h"
#include "engine/ui/layout.h"
#include "game/core/asset_loader.h"
#include "game/profile/player_profile_handler.h"
#include "game/progression/challenges/challenge_dictionary.h"
#include "game/progression/challenges/challenge_displayer.h"
#include "game/run/player_character.h"
#include "game/run/player_score_tracker.h"
#include "game/services/limited_time_offer_profile.h"
#include "support/engine_test.h"
#include "support/late_game_profile.h"

namespace tg {
namespace {

// A text whose own size is smaller than this is held to that size instead.
constexpr float kSmallestReadableSize = 24;  // Reference pixels.
// Waited after each command that is not itself a wait, so that menus have stopped moving before
// they are read.
constexpr double kSettlingSeconds = 0.6;

// One step of a journey. It begins on the screen that the previous step left, so adding, removing
// or reordering one affects those after it.
struct Stop {
  std::string commands;  // Playtest commands, and those of `Perform`, between semicolons.
  std::string landmark;  // A term that the screen must then show.
  // Each text that shows a term of such a group is also tried with all the others.
  std::vector<std::string> groups = {};
};

const std::string kFruit = "FruitNames/", kTypes = "FruitTypes/", kTrees = "TreeNames/";
const std::string kMounts = "MountNames/";
// These strings have to stand above the journeys, which are built from them when the program
// starts, in the order of the file.
const std::string kRiches = "give money 888e12; give scrap 88880000; give premium 88880";

const std::vector<Stop> kFirstHours = {
    {"service region eea; wait 0.5", "Consent/GeneralDescription"},
    {"press ACCEPT_BUTTON; wait 2", "Title/Motto"},
    {"boot; skip-tutorials; " + kRiches, "MainMenu/Play"},
    {"back", "Verifications/ExitApp"},
    {"back; press Settings", "Settings/Sensitivity"},
    {"press Achievements", "Local/AchievementsNote"},
    {"press Close; press Leaderboard", "Local/LeaderboardNote"},
    {"press Close; press SignOut", "Verifications/SignOutCheck"},
    {"press Cancel; press DeleteSave", "Verifications/DeleteProfile"},
    {"press Cancel; press Privacy", "Consent/GeneralDescription"},
    {"press ACCEPT_BUTTON", "Verifications/ConsentChangeDesc"},
    {"back; press Credits", "Credits/MadeBy"},
    {"back; back; press Cannon", "Cannon/Hint"},
    {"press Upgrade", "Verifications/CannonUpgrade"},
    {"back; back; press Garage", "Garage/Hint"},
    {"press Cars", "Garage/Equipped", {kMounts}},
    {"press Next", "Garage/Unlock"},
    {"press Next", "Garage/Locked"},
    {"press Previous; press Unlock", "Garage/Speed", {kMounts}},
    {"wait 2; press Previous", "Garage/Equip"},
    {"back; back; press Orchard", "Orchard/InstaGrow", {kTrees}},
    {"press Upgrade", "Orchard/UpgradeTitle", {kTrees}},
    {"press Health/Buy", "Orchard/TreeUpgrade_FruitHealth_Celebrate"},
    {"wait 2; back; press InstaGrow; wait 1; pick; wait 1",
     "Orchard/NewFruit",
     {kFruit, "FruitRarity/"}},
    {"wait 1; press Continue", "Orchard/Roll", {kFruit, kTypes}},
    {"press Compost", "Verifications/MulchCheck", {kFruit}},
    {"press Confirm; wait 1; press Swap", "Orchard/StoreTitle", {kTrees}},
    {"press Zesty Lemon Tree", "Verifications/ReplaceTree", {kTrees}},
    {"back; back; press Next", "Orchard/NewPlotHint"},
    {"press Buy Plot", "Orchard/EmptyPlotHint"},
    {"press Plant; press Zesty Lemon Tree", "Verifications/BuyTree", {kTrees}},
    {"back; back; back; press Dog", "DogHouse/DiggingHint"},
    {"back; dog-reward MysteryFruit; press Dog", "DogHouse/MysteryFruit"},
    {"back; offers; press Store", "Store/StarterPackNote"},
    {"press Buy Offer", "Local/StoreNote"},
    {"press Buy; wait 4", "Store/ScrapBundleNote"},
    {"back; press Truck", "ZuzoRozovu/Hint"},
    {"press Free Run; tap 0.6 0.06; boot; autoplay 30; wait 2", "ZuzoRozovu/Dunk"},
    {"show Rating Pop-up", "RatingDialog/Message"},
    {"back; show Notification Permission Pop-up", "Notification/PermissionFruit"},
};

const std::vector<Stop> kLateGame = {
    {"boot; skip-tutorials; late-game; skip-tutorials; " + kRiches, "MainMenu/Play"},
    {"away 90000", "Away/Saying"},
    {"press Thanks", "ZuzoRozovu/FreeDailyDunk"},
    {"back; dog-reward Money; press Dog", "DogHouse/Found"},
    {"press Double", "Local/AdReward"},
    {"wait 8; press Store; press Back", "Store/FreeNote"},
    {"press No Thanks; press Book", "Zirazavod/TotalCount", {kTypes}},
    {"press Apple; challenge-rows", "Zirazavod/DiscoverySectionTitle", {kFruit, kTypes}},
    {"back; back; press Orchard; press Next; press Upgrade", "Orchard/UpgradeTitle"},
    {"back; pick; wait 1; challenge-rows", "Orchard/Roll"},
    {"press Roll; wait 4; boot; wait 2; press Pause", "Settings/Compost"},
    {"press Compost", "Verifications/MulchCheck"},
    {"press Cancel; press Resume; trick", "TrickTitles/AirTime", {"TrickTitles/"}},
    {"splat; wait 1.5", "GameOver/MarketValue"},
    {"press Gem Revive; wait 5; warp 6.6 100 Market On The Right; wait 3",
     "Market/RollOn",
     {kFruit}},
    {"finish-challenges; press Sell; wait 1.5", "Market/SoldFor"},
    {"press Continue; wait 2", "Kit/Collect", {kTypes}},
    {"press Collect; press Collect; press Collect; wait 0.5",
     "LevelUp/Title",
     {kTypes, "LevelUp/Fruit"}},
    {"wait 4; challenge-rows; press Continue; wait 1", "Leaderboard/YoureOnARoll"},
    {"wait 6", "Leaderboard/Rivals"},
    {"press Continue; wait 2; boot; service leaderboard silent; run 1 Apple; challenges 1 0 0 0; "
     "wait 2; press Continue; wait 11",
     "Leaderboard/NoAnswer"},
};

// The translation's longest stretch without a parameter, as the player reads it.
std::string Wording(const std::string& term) {
  // Works on the text without its markup, as that is how the screen's texts are compared. The
  // views below point into this string, so it must live until the result is copied.
  const std::string whole = StripRichText(Localization::GetTranslation(term));
  std::string_view longest;
  for (std::string_view part : Split(whole, '{')) {
    // Each part after the first begins with a parameter's name and its brace. "Buy {0} for {1}
    // coins" gives "Buy ", " for " and " coins", so the result is "coins". Without a brace, find
    // gives npos, and adding 1 wraps it to 0, so nothing is cut off.
    part.remove_prefix(part.find('}') + 1);
    if (part.size() > longest.size()) longest = part;
  }
  return std::string(Trim(longest));
}

std::vector<std::string> WordingsOf(const std::string& group) {
  std::vector<std::string> wordings;
  // The English table only supplies the names of the terms; the wordings come from the language in
  // use.
  for (const auto& [term, text] : Assets::Find<Translations>("en")->terms) {
    if (term.starts_with(group)) wordings.push_back(Wording(term));
  }
  // Longest first, so that a text is matched with the whole of a name before a shorter name that
  // is contained in it.
  std::ranges::sort(wordings, std::greater(), &std::string::size);
  return wordings;
}

void ExpectReadable(Text& text) {
  const std::string shown = text.VisibleText();  // Logs an overflow.
  const float size = text.GetLayout().fontSize;
  // A 40 pixel text may shrink to 24, while one designed at 18 may not shrink at all.
  EXPECT_GE(size, std::min(kSmallestReadableSize, text.FontSize()))
      << "'" << shown << "' at " << text.Object()->Path();
}

void ExpectAllReadable(const std::vector<Text*>& texts) {
  // Texts that were just changed need their layout rebuilt first, or the old sizes would be
  // measured.
  Layout::RebuildDirty();
  for (Text* text : texts) ExpectReadable(*text);
}

// Turkish gems, "Elmas", are no apple, "Elma".
bool HasWords(const std::string& text, const std::string& words) {
  const size_t at = text.find(words);
  // Only the first place where the words occur is looked at, and only the character after them. At
  // the end of the text that is the terminating zero, which is no letter. The cast is needed
  // because isalpha must not be given the negative values that bytes of accented letters can have.
  return at != text.npos && !std::isalpha(static_cast<unsigned char>(text[at + words.size()]));
}

// Puts every wording of the group into each box that shows one of them, and so tries names that
// the journey itself never comes across.
void TryGroup(const std::string& group) {
  const std::vector<std::string> wordings = WordingsOf(group);
  int boxes = 0;
  for (Text* text : FindAllInScene<Text>()) {
    const std::string original = text->GetText();
    const auto shown = std::ranges::find_if(
        wordings, [&](const std::string& words) { return HasWords(original, words); });
    if (shown == wordings.end()) continue;
    ++boxes;
    for (const std::string& other : wordings) {
      // Starts from the original each time, so the words around the name stay and only the name
      // changes.
      text->SetText(std::string(original).replace(original.find(*shown), shown->size(), other));
      ExpectAllReadable({text});
    }
    // The journey goes on from this screen, so the box gets its own text back.
    text->SetText(original);
  }
  // Without this, a group that no longer appears on the screen would pass untested.
  EXPECT_GT(boxes, 0) << "nothing shows one of " << group;
}

// Shows every challenge of every ladder, half done, in a row that is on screen.
void TryAllChallenges() {
  auto* row = FindInScene<UI_SingleChallengeDisplayer>();
  ASSERT_NE(row, nullptr);
  for (const FruitTypes type : EnumValues<FruitTypes>()) {
    for (int level = 1; level <= MAX_FRUIT_LEVEL; ++level) {
      ChallengeLevelProgress progress;
      const ChallengeLevel* goals = AssetLoader::LoadChallengeDictionary()->GetLevel(level, type);
      // A level without goals for this fruit is skipped.
      for (int slot = 0; goals && slot < CHALLENGES_PER_LEVEL; ++slot) {
        // Short of 1, so the row shows a challenge that is still open.
        progress.SetProgress(slot, 0.9f);
        row->UpdateData({&progress, goals}, slot);
        ExpectAllReadable(row->Object()->GetComponentsInChildren<Text>());
      }
    }
  }
}

// Needs a run with a fruit equipped. The level is set one below the highest, so that collecting
// the three rewards still raises it and shows the level-up.
void FinishChallenges() {
  const FruitTypes type = PlayerCharacter::GetEquippedFruit()->GetDefinition()->GetFruitType();
  ChallengeLevelProgress& progress = *ChallengeHandler::GetChallengeInfo(type).progress;
  progress.SetCurrentLevel(MAX_FRUIT_LEVEL - 1, true);
  for (int slot = 0; slot < CHALLENGES_PER_LEVEL; ++slot) progress.SetProgress(slot, 1);
}

void ScoreTrick() {
  // Raises the event itself, so the title appears without a trick being performed, and with a
  // five-digit score.
  PlayerScoreTracker::OnPlayerPerformedTrick.Raise(PlayerTrickTypes::AirTime, 88888, 12);
}

void MakeOffers() {
  // A reference to the player's own offers, so both count as triggered in the store at once.
  LimitedTimeOfferProfile& offers = PlayerProfileHandler::GetLimitedTimeOfferProfile();
  offers.TriggerLimitedTimeOffer(LimitedTimeOfferType::StarterPack);
  offers.TriggerLimitedTimeOffer(LimitedTimeOfferType::ScrapBundle);
}

class LanguageJourney : public GameTest, public testing::WithParamInterface<std::string_view> {
 protected:
  // The language is set before the first command, so even the first screen is shown in it.
  LanguageJourney() { Localization::UseLocale(GetParam()); }

  static void Travel(const std::vector<Stop>& stops) {
    for (const Stop& stop : stops) {
      // Names the step in each failure below, as the same checks run for all of them.
      SCOPED_TRACE(stop.commands);
      for (const std::string_view command : Split(stop.commands, ';')) {
        Perform(std::string(Trim(command)));
      }
      const std::vector<std::string> texts = Texts();
      // Ends the journey at the first screen that is not the expected one, because the later steps
      // would press buttons that are not there. The landmark is looked for in the current
      // language, and as a part of a text, since parameters may surround it.
      ASSERT_THAT(texts, testing::Contains(testing::HasSubstr(Wording(stop.landmark))));
      ExpectAllReadable(FindAllInScene<Text>());
      // Comes after the screen was checked as it is, because it changes the texts for a while.
      for (const std::string& group : stop.groups) TryGroup(group);
    }
  }

  // Runs the steps that this file defines itself and hands all others to the game as commands.
  static void Perform(const std::string& command) {
    static const std::map<std::string, void (*)()> kOwn = {{"offers", MakeOffers},
                                                           {"trick", ScoreTrick},
                                                           {"finish-challenges", FinishChallenges},
                                                           {"late-game", MakeLateGameProfile},
                                                           {"challenge-rows", TryAllChallenges}};
    if (kOwn.contains(command)) {
      kOwn.at(command)();
    } else {
      Do(command);
    }
    // A wait lasts just as long as it says, which the steps that catch a short-lived text depend
    // on.
    if (!command.starts_with("wait")) Wait(kSettlingSeconds);
  }
};

TEST_P(LanguageJourney, TheFirstHoursAreReadable) { Travel(kFirstHours); }

TEST_P(LanguageJourney, TheLateGameIsReadable) { Travel(kLateGame); }

INSTANTIATE_TEST_SUITE_P(All, LanguageJourney, testing::ValuesIn(Localization::LanguageCodes()),
                         [](const auto& info) {
                           std::string name(info.param);
                           // GoogleTest allows no hyphen in a test's name, so a code such as pt-BR
                           // becomes ptBR.
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
}  // namespace tg
