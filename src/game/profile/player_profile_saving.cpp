// The profile's saved form. The labels are the save format: never change one.
#include <algorithm>
#include <cmath>

#include "game/core/date_time_utilities.h"
#include "game/core/game_settings.h"
#include "game/profile/player_profile.h"

namespace tg {
namespace {

// Saving and loading both take their labels from here, so they cannot drift apart. Slots count
// from 0: the first is tree_0.
std::string TreeLabel(int slot) { return "tree_" + std::to_string(slot); }

// Null stands for both an absent chunk and one that does not load, so a tree that cannot be read
// comes back as an empty slot and does not fail the whole profile.
FruitTreePtr LoadTree(const SaveChunk* chunk) {
  FruitTreePtr tree = FruitTree::CreateInstance(nullptr, "");
  return chunk && tree->LoadFromChunk(*chunk) ? tree : nullptr;
}

// The loader is a parameter because one section names its own differently. The default template
// argument is needed as well, since a type cannot be deduced from a default function argument.
template <class Section, class Load = decltype(&Section::LoadFromChunk)>
void LoadSection(const SaveChunk* chunk, Section& section, Load load = &Section::LoadFromChunk) {
  // A section absent from the save stays as it is in the profile.
  if (!chunk) return;
  // Cleared first, so that a value missing from the chunk cannot survive from before the load.
  section = {};
  (section.*load)(*chunk);
}

}  // namespace

// Building the chunk also changes the profile: it sets the save date and adds one to the stamp's
// count. Call it only for a real save, not to look at the data.
SaveChunk PlayerProfile::GetSavableChunk() {
  m_LastSaveDate = DateTimeUtilities::GetDateTime();
  saveStamp.Renew(m_LastSaveDate);
  // Filled in at the first save that finds it empty. It is then stored and loaded, so later saves
  // keep that date.
  if (m_DateTimeOfAppStart.empty()) m_DateTimeOfAppStart = m_LastSaveDate;
  // NaN survives all adding and subtracting, so once saved it would spoil the balance for good.
  if (std::isnan(m_Money)) m_Money = startMoney;

  SaveChunk chunk;
  chunk.UpdateData("lastSaveDate", m_LastSaveDate);
  saveStamp.AddTo(chunk);
  chunk.UpdateData("money", m_Money);
  chunk.UpdateData("scrap", m_Scrap);
  chunk.UpdateData("premium", m_Premium);
  chunk.UpdateData("dateTimeOfAppLeave", m_DateTimeOfAppLeave);
  chunk.UpdateData("dateTimeOfAppStart", m_DateTimeOfAppStart);
  chunk.UpdateData("treeStoreTier", m_TreeStoreTier);
  chunk.UpdateData("garageStoreTier", m_GarageStoreTier);
  chunk.UpdateData("inGameRewardCycleProgress", m_InGameRewardCycleProgress);
  chunk.UpdateData("inGameRewardClaimed", m_InGameRewardClaimed);
  chunk.UpdateData("hasPurchasedIAP", m_HasPurchasedIAP);
  // Left out when empty, which loading reads as no grants.
  if (!m_GrantedTransactions.empty())
    chunk.UpdateData("grantedTransactions", m_GrantedTransactions);
  SaveSections(chunk);
  chunk.UpdateData("dateTimeOfLastFreeZuzoRozovuRun", m_DateTimeOfLastFreeZuzoRozovuRun);
  if (m_SpecialTreeSlot) chunk.UpdateData("specialTreeSlot", m_SpecialTreeSlot->GetSavableChunk());
  chunk.UpdateData("gameSettings", GameSettings::GetSavableChunk());
  // Empty slots write nothing, so the length is stored apart. Slots [A, empty, B] write length 3,
  // tree_0 and tree_2; without the length, empty slots at the end would be lost.
  chunk.UpdateData("treeSlotsLength", static_cast<int>(m_TreeSlots.size()));
  for (int slot = 0; IsValidSlot(slot); ++slot) {
    if (m_TreeSlots[slot]) chunk.UpdateData(TreeLabel(slot), m_TreeSlots[slot]->GetSavableChunk());
  }
  return chunk;
}

void PlayerProfile::SaveSections(SaveChunk& chunk) {
  chunk.UpdateData("challengeProfile", challengeProfile.GetSavableChunk());
  chunk.UpdateData("fruitStats", fruitStatsProfile.GetSavableChunk());
  chunk.UpdateData("tutorialCompletionProfile", tutorialCompletionProfile.GetSavableChunk());
  chunk.UpdateData("persistantDistanceProfile", persistantDistanceProfile.GetSavableChunk());
  chunk.UpdateData("mountUnlockProfile", mountUnlockProfile.GetSavableChunk());
  chunk.UpdateData("limitedTimeOfferProfile", limitedTimeOfferProfile.GetSavableChunk());
  chunk.UpdateData("dogBonusProfile", dogBonusProfile.GetSavableChunk());
  chunk.UpdateData("ratingProfile", ratingProfile.GetSavableChunk());
  chunk.UpdateData("achievementCompletionProfile", achievementProfile.GetSaveableChunk());
  chunk.UpdateData("previousLeaderboardEntry", leaderboardProfile.GetSaveableChunk());
}

// Fails without a save date or with a bad slot count. The second is found only after the other
// fields are set, so a profile that gave false is half loaded and must not be used.
bool PlayerProfile::LoadFromChunk(const SaveChunk& saveChunk) {
  if (!saveChunk.GetData("lastSaveDate", m_LastSaveDate)) return false;
  saveStamp.LoadFromChunk(saveChunk, m_LastSaveDate);
  // From here to the trees the results are not checked, so a save that lacks one of these values
  // still loads.
  saveChunk.GetData("money", m_Money);
  saveChunk.GetData("scrap", m_Scrap);
  saveChunk.GetData("premium", m_Premium);
  saveChunk.GetData("dateTimeOfAppLeave", m_DateTimeOfAppLeave);
  saveChunk.GetData("dateTimeOfAppStart", m_DateTimeOfAppStart);
  saveChunk.GetData("treeStoreTier", m_TreeStoreTier);
  saveChunk.GetData("garageStoreTier", m_GarageStoreTier);
  saveChunk.GetData("inGameRewardCycleProgress", m_InGameRewardCycleProgress);
  saveChunk.GetData("dateTimeOfLastFreeZuzoRozovuRun", m_DateTimeOfLastFreeZuzoRozovuRun);
  saveChunk.GetData("inGameRewardClaimed", m_InGameRewardClaimed);
  saveChunk.GetData("hasPurchasedIAP", m_HasPurchasedIAP);
  LoadGrantedTransactions(saveChunk);
  // Only set aside: this does not apply them to GameSettings. Saving takes the settings from
  // GameSettings, so a save made before they are applied would not hold them.
  if (const SaveChunk* settings = saveChunk.FindChunk("gameSettings")) loadedSettings = *settings;
  LoadSections(saveChunk);
  return LoadTrees(saveChunk);
}

void PlayerProfile::LoadSections(const SaveChunk& saveChunk) {
  LoadSection(saveChunk.FindChunk("challengeProfile"), challengeProfile);
  LoadSection(saveChunk.FindChunk("tutorialCompletionProfile"), tutorialCompletionProfile);
  LoadSection(saveChunk.FindChunk("persistantDistanceProfile"), persistantDistanceProfile);
  LoadSection(saveChunk.FindChunk("mountUnlockProfile"), mountUnlockProfile);
  LoadSection(saveChunk.FindChunk("limitedTimeOfferProfile"), limitedTimeOfferProfile);
  LoadSection(saveChunk.FindChunk("dogBonusProfile"), dogBonusProfile);
  LoadSection(saveChunk.FindChunk("ratingProfile"), ratingProfile);
  LoadSection(saveChunk.FindChunk("fruitStats"), fruitStatsProfile,
              &FruitStatsProfile::LoadFromSaveChunk);
  LoadSection(saveChunk.FindChunk("achievementCompletionProfile"), achievementProfile);
  LoadSection(saveChunk.FindChunk("previousLeaderboardEntry"), leaderboardProfile);
}

// An absent list holds no grants. A longer one than is kept is damaged, and keeps its end.
void PlayerProfile::LoadGrantedTransactions(const SaveChunk& saveChunk) {
  saveChunk.GetData("grantedTransactions", m_GrantedTransactions);
  // Were the limit 100, a list of 103 would give a surplus of 3 and lose its first three entries.
  // Taking the smaller size first keeps the unsigned subtraction from wrapping, so a short list
  // gives 0.
  const size_t surplus = m_GrantedTransactions.size() -
                         std::min(m_GrantedTransactions.size(), kGrantedTransactionsKept);
  m_GrantedTransactions.erase(m_GrantedTransactions.begin(),
                              m_GrantedTransactions.begin() + static_cast<std::ptrdiff_t>(surplus));
}

bool PlayerProfile::LoadTrees(const SaveChunk& saveChunk) {
  m_SpecialTreeSlot = LoadTree(saveChunk.FindChunk("specialTreeSlot"));
  int length = 0;
  // Checked before the loop, so a damaged length cannot fill memory. Zero is valid and gives no
  // slots.
  if (!saveChunk.GetData("treeSlotsLength", length) || length < 0 || length > kMaxTreeSlots)
    return false;
  m_TreeSlots.clear();
  // A null is pushed for an absent tree, which keeps the later trees at their slot numbers.
  for (int slot = 0; slot < length; ++slot)
    m_TreeSlots.push_back(LoadTree(saveChunk.FindChunk(TreeLabel(slot))));
  return true;
}

}  // namespace tg
