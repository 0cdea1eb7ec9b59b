// `career HOURS`: a player who never pays and never watches an ad, to measure the economy.
// The autopilot plays every run in the real game. What happens in the menus is done through the
// profile's own operations. The dog house, the away reward and the trucks are left out.
#include <bit>

#include "engine/base/time.h"
#include "game/core/date_time_utilities.h"
#include "game/orchard/fruit_tree.h"
#include "game/orchard/fruit_tree_definition.h"
#include "game/orchard/mountain_definition.h"
#include "game/profile/fruit/fruit_stats_profile.h"
#include "game/profile/player_profile_handler.h"
#include "game/progression/cannon/persistant_distance_profile.h"
#include "game/progression/challenges/challenge_dictionary.h"
#include "game/progression/challenges/challenge_handler.h"
#include "game/progression/garage/mount_dictionary.h"
#include "game/progression/garage/mount_unlock_profile.h"
#include "game/progression/market/fruit_market_menu.h"
#include "game/run/player_character.h"
#include "playtest/autopilot.h"
#include "playtest/playtest.h"
#include "playtest/run_commands.h"

namespace tg {
namespace {

using Profile = PlayerProfileHandler;

constexpr double kSecondsInMenus = 30;  // Between two runs.
constexpr double kSecondsBeforeSelling = 75;
constexpr float kHealthToSellAt = 0.5f;
constexpr double kLongestSearchForAGate = 120;
constexpr double kShareOfMoneyForAnUpgrade = 0.5;

// Something scrap can buy now. `take` only hands it over; SpendScrap takes the cost off first.
struct ScrapPurchase {
  std::string name;
  int cost = 0;
  std::function<void()> take;
};

// Plays one long career on the profile that is loaded, run after run, and gathers the figures for
// the answer as it goes.
class Career {
 public:
  Json Play(double hours) {
    // Pick waits until some tree bears fruit, so a profile without trees would wait for ever.
    if (Profile::GetPlayerProfile_Trees().empty())
      Profile::GivePlayerProfile_SlotAndTree(Plant(Store().front()));
    // Looked at only between rounds, so the last run may go past the limit.
    while (Minutes() < hours * 60) {
      Roll(Pick());
      Time::Skip(kSecondsInMenus);
      SpendScrap();
      BuySlot();
      BuyTree();
      UpgradeTrees();
    }
    return {{"reached", reached}, {"runs", runs}, {"deaths", deaths}, {"longestWait", longestWait}};
  }

 private:
  double Minutes() const { return (Time::PreciseRealNow() - startTime) / 60; }
  // Keeps a milestone only the first time it is reached, with the minute, so callers may report
  // the same one after every run.
  void Note(const std::string& milestone) {
    if (noted.insert(milestone).second) reached.push_back({std::lround(Minutes()), milestone});
  }

  static std::vector<const TreeStoreTierDefinition*> Tiers() {
    return Profile::GetPlayerProfile_Mountain()->GetTreeStoreTierList()->GetListOfTreeStoreTiers();
  }
  // Cheapest first.
  static std::vector<const FruitTreeDefinition*> Store() {
    std::vector<const FruitTreeDefinition*> trees;
    // Tiers count from 0 and the profile's own tier is included. BuyTree relies on the order,
    // cheapest first.
    for (int tier = 0; tier <= Profile::GetPlayerProfile_TreeStoreTier(); ++tier) {
      std::ranges::copy(Tiers()[tier]->GetTrees(), std::back_inserter(trees));
    }
    return trees;
  }
  static FruitTreePtr Plant(const FruitTreeDefinition* kind) {
    return FruitTree::CreateInstance(kind, DateTimeUtilities::GetDateTime());
  }
  // An empty slot is worth 0, which makes it the first choice for a new tree.
  static double WorthOf(const FruitTreePtr& tree) { return tree ? tree->GetValue() : 0; }

  static FruitTreePtr BestTreeWithFruit() {
    FruitTreePtr best;
    for (const FruitTreePtr& tree : Profile::GetPlayerProfile_Trees()) {
      // Time is skipped in leaps, so each tree is brought up to date before its fruit is counted.
      tree->CheckThenSpawnFruit();
      if (tree->GetNumberOfFruitOnTree() > 0 && WorthOf(tree) > WorthOf(best)) best = tree;
    }
    return best;
  }

  Fruit Pick() {
    FruitTreePtr tree;
    // Each pass lets one second go by on the virtual clock, and the longest such wait of the
    // career is reported.
    for (int waited = 0; !(tree = BestTreeWithFruit()); Time::Skip(1)) {
      longestWait = std::max(longestWait, ++waited);
    }
    Fruit fruit = tree->GetRandomFruitFromTreePool();
    // A tree worth 200 with a fruit whose multiplier is 1.5 gives a fruit worth 300.
    fruit.SetValue(tree->GetValue() * fruit.GetDefinition()->GetValueMultiplier());
    fruit.SetFruitHealthMultiplier(tree->GetFruitHealth());
    tree->RemoveFruitFromTree();
    kinds.insert(fruit.GetDefinition());
    // The set stays at 50 until a new kind turns up, but Note drops the repeats.
    if (kinds.size() == 50) Note("50 kinds of fruit");
    if (fruit.GetDefinition()->GetFruitRarity() == FruitRarity::Legendary)
      Note("a legendary fruit");
    return fruit;
  }

  // Rolls for distance until the time or the health runs low, then looks for a place to sell.
  // Every way out leads to Sell.
  void Roll(const Fruit& fruit) {
    StartRun(fruit);
    const double start = Time::PreciseRealNow();
    while (!Autopilot::HasRunHalted() && Time::PreciseRealNow() - start < kSecondsBeforeSelling &&
           PlayerCharacter::GetCharacterHealthInfo().healthPercentage() > kHealthToSellAt) {
      // Short turns, because Play does not watch the health itself; it is checked again between
      // them.
      Autopilot(Goal::Survive).Play(5);
    }
    Autopilot(Goal::Sell).Play(kLongestSearchForAGate);
    // No gate was found in time. The run has to end somehow, as Sell expects either a dead fruit
    // or a market.
    if (!Autopilot::HasRunHalted()) PlayerCharacter::GiveUpCharacter();
    Sell();
    AdvanceChallenges(fruit.GetDefinition()->GetFruitType());
  }

  void Sell() {
    const RunTotals run = RunTotals::OfCurrentRun();
    // Read before the sale, since the earnings are the difference in money across it.
    const double before = Profile::GetPlayerProfile_Money();
    run.dead ? PlayerCharacter::SellAndCollectCurrentFruit() : FruitMarketMenu::instance->Sell();
    // True for runs 1, 2, 4, 8 and so on, so a long career adds only a few of these lines.
    if (std::has_single_bit(++runs)) {
      Note(fmt::format("run {}: {:.0f} m, {} scrap, {:.0f} money", runs, run.distance, run.scrap,
                       Profile::GetPlayerProfile_Money() - before));
    }
    deaths += run.dead;
    if (run.distance >= 7500) Note("a roll of 7,500 m");
    if (Profile::GetPlayerProfile_Money() - before >= 1e9) Note("a sale of 1,000,000,000");
    if ((metres += run.distance) >= 1e6) Note("1,000,000 m in all");
  }

  // Does what the challenge screen would do after a run: updates each slot, hands out rewards and
  // moves up a level once all slots are complete.
  static void AdvanceChallenges(FruitTypes type) {
    const auto [progress, level] = ChallengeHandler::GetChallengeInfo(type);
    for (int slot = 0; slot < CHALLENGES_PER_LEVEL; ++slot) {
      const Challenge* challenge = level->GetChallenge(slot);
      progress->SetProgress(slot, challenge->GetUpdatedProgress(progress->GetProgress(slot)));
      // A slot is complete at 1. The collected mark keeps a reward from being given again after a
      // later run.
      if (progress->GetProgress(slot) < 1 || progress->HasCollectedReward(slot)) continue;
      progress->SetRewardCollected(slot, true);
      challenge->GivePlayerChallengeReward();
    }
    if (progress->CountCompleted() == CHALLENGES_PER_LEVEL && !progress->IsMaxedOut()) {
      progress->SetCurrentLevel(progress->GetCurrentLevel() + 1, true);
    }
  }

  static std::vector<ScrapPurchase> ScrapPurchases() {
    std::vector<ScrapPurchase> offers;
    // Counted from 0, while the milestone's name counts from 1: from tier 0 the next is index 1,
    // noted as "tree tier 2".
    const size_t nextTier = Profile::GetPlayerProfile_TreeStoreTier() + 1;
    if (nextTier < Tiers().size()) {
      offers.push_back({fmt::format("tree tier {}", nextTier + 1),
                        Tiers()[nextTier]->GetUnlockPrice(),
                        &Profile::IncreasePlayerProfile_TreeStoreTier});
    }
    PersistantDistanceProfile& cannon = Profile::GetPersistantDistanceProfile();
    if (!cannon.IsMaxLevel()) {
      offers.push_back({fmt::format("cannon {}", cannon.GetCurrentCannonLevel() + 1),
                        cannon.GetCurrentUpgradeCost(), [&cannon] { cannon.LevelUpCannon(); }});
    }
    MountUnlockProfile& garage = Profile::GetMountUnlockProfile();
    for (const MountTypes type : {MountTypes::Car, MountTypes::Glider}) {
      for (const MountInfo& mount : garage.GetAvailableMounts(type)) {
        if (garage.IsMountPurchased(mount.Id, type)) continue;
        // The id is copied, because the offer is taken after this loop variable is gone.
        offers.push_back({mount.nameLocalizationKey, mount.cost, [&garage, id = mount.Id, type] {
                            garage.UnlockMount(id, type);
                            garage.EquipMount(id, type);
                          }});
        // Only the first mount not yet owned of each type is on offer; the later ones wait their
        // turn.
        break;
      }
    }
    return offers;
  }

  // Always saves for the cheapest thing.
  void SpendScrap() {
    const std::vector<ScrapPurchase> offers = ScrapPurchases();
    const auto cheapest = std::ranges::min_element(offers, {}, &ScrapPurchase::cost);
    // With no offers there is nothing to point at, so that is tested before the cost is read. At
    // most one thing is bought in each round.
    if (cheapest == offers.end() || cheapest->cost > Profile::GetPlayerProfile_Scrap()) return;
    Profile::ChangePlayerProfile_Scrap(-cheapest->cost);
    cheapest->take();
    Note(cheapest->name);
  }

  void BuySlot() {
    const MountainDefinition* mountain = Profile::GetPlayerProfile_Mountain();
    const int owned = static_cast<int>(Profile::GetPlayerProfile_TreeSlots().size());
    if (owned == mountain->GetTreeSlotCapacity()) return;
    // The count of owned slots is also the index of the next one: with 3 owned, index 3 prices the
    // fourth.
    const int price = mountain->GetTreeSlotPriceAtIndex(owned);
    if (price > Profile::GetPlayerProfile_Premium()) return;
    Profile::ChangePlayerProfile_Premium(-price);
    Profile::GivePlayerProfile_TreeSlot();
    Note(fmt::format("slot {}", owned + 1));
  }

  // The cheapest tree that beats all it has, in place of the poorest.
  void BuyTree() {
    // A copy, so both iterators stay good while the profile's own slots change below.
    const std::vector<FruitTreePtr> slots = Profile::GetPlayerProfile_TreeSlots();
    const auto [poorest, best] = std::ranges::minmax_element(slots, {}, &WorthOf);
    for (const FruitTreeDefinition* kind : Store()) {
      if (kind->GetBaseValue() <= WorthOf(*best)) continue;
      // The store runs from cheap to dear, so no later tree that beats the best would cost less.
      // It saves up instead.
      if (kind->GetPurchaseCost() > Profile::GetPlayerProfile_Money()) return;
      const int slot = static_cast<int>(poorest - slots.begin());
      Profile::ChangePlayerProfile_Money(-kind->GetPurchaseCost());
      // The old tree makes room first; an empty slot has nothing to remove.
      if (*poorest) Profile::RemovePlayerProfile_TreeAtSlot(slot);
      Profile::GivePlayerProfile_TreeAtSlot(Plant(kind), slot);
      return Note(kind->Name());
    }
  }

  void UpgradeTrees() {
    // With 1,000 in hand, costs up to 500 pass. Zero or less never does.
    const auto isCheap = [](double cost) {
      return cost > 0 && cost <= kShareOfMoneyForAnUpgrade * Profile::GetPlayerProfile_Money();
    };
    // The maximum of an empty list is undefined; Play has made sure there is a tree.
    const FruitTreePtr tree = std::ranges::max(Profile::GetPlayerProfile_Trees(), {}, &WorthOf);
    if (isCheap(tree->GetFruitGrowTimeUpgradeCost())) {
      tree->UpgradeFruitGrowTime();
      Note("a tree upgrade");
    } else if (isCheap(tree->GetFruitHealthUpgradeCost())) {
      tree->UpgradeFruitHealth();
    }
  }

  const double startTime = Time::PreciseRealNow();
  Json reached = Json::array();
  std::set<std::string> noted;
  std::set<const FruitDefinition*> kinds;
  unsigned runs = 0;
  int deaths = 0;
  int longestWait = 0;  // Seconds with no fruit on any tree.
  double metres = 0;
};

const PlaytestCommand kCareer("career", [](Arguments& in, Json& answer) {
  const double hours = in.Number();
  if (!Profile::IsInitialized()) throw CommandError("boot first");
  answer.update(Career().Play(hours));
});

}  // namespace
}  // namespace tg
