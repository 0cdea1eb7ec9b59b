/*
 * Runs the page that sells upgrades for one tree, with one row for each track. The same row number
 * indexes the features, the styles and kUpgradeTracks, so the three must keep the same order.
 * Setup puts the tree on the menu; the page finds the menu when it opens and reads the tree
 * through it for each refresh and purchase. A purchase refreshes the other rows at once, and its
 * own row when the banner covers it.
 */
#include "game/orchard/upgrades/tree_upgrade_menu.h"

#include "engine/text/localized_text.h"
#include "engine/text/sprite.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets.h"
#include "game/core/string_utilities.h"
#include "game/orchard/orchard_menu.h"
#include "game/ui/effects/juice_sweep_bar.h"

namespace tg {
namespace {

using Format = JuiceSweepBar::Format;

struct RowStyle {
  const char* titleTerm;
  const char* descriptionTerm;
  const char* bannerTerm;
  Format format;
};

// Ordered by kFruitHealthTrack, kGrowTimeTrack and kCapacityTrack; a row moved here alone would
// show another track's texts.
constexpr RowStyle kRows[] = {
    {"Orchard/TreeUpgrade_FruitHealth_Title", "Orchard/TreeUpgrade_FruitHealth_Desc",
     "Orchard/TreeUpgrade_FruitHealth_Celebrate", Format::FruitHealth},
    {"Orchard/TreeUpgrade_GrowSpeed_Title", "Orchard/TreeUpgrade_GrowSpeed_Desc",
     "Orchard/TreeUpgrade_GrowSpeed_Celebrate", Format::GrowTime},
    {"Orchard/TreeUpgrade_Capacity_Title", "Orchard/TreeUpgrade_Capacity_Desc",
     "Orchard/TreeUpgrade_Capacity_Celebrate", Format::FruitCapacity},
};

// Takes a level and not a tree, so that Buy can ask for the effect before and after the purchase.
// A row that is neither of the first two is read as capacity.
double EffectAt(size_t row, const FruitTreeDefinition& kind, int level) {
  if (row == kFruitHealthTrack) return kind.GetFruitHealth(level);
  if (row == kGrowTimeTrack) return static_cast<double>(kind.GetFruitGrowTime(level));
  return kind.GetFruitCapacity(level);
}

// Unlike EffectAt, this reads the tree's present values and formats them for the row.
std::string EffectText(size_t row, const FruitTree& tree) {
  if (row == kFruitHealthTrack) return StringUtilities::FormatFruitHealth(tree.GetFruitHealth());
  if (row == kGrowTimeTrack) {
    return "<sprite name=\"growtime\"> " +
           StringUtilities::GetLongTimeString(tree.GetFruitGrowTime());
  }
  return "<sprite name=\"fruit\"> " + std::to_string(tree.GetFruitCapacity());
}

}  // namespace

REGISTER_COMPONENT(TreeUpgradeMenu);
REGISTER_COMPONENT(TreeUpgradeFeature);
REGISTER_COMPONENT(MenuStageUpgradeTree);

void TreeUpgradeMenu::OpenMenu() {
  // Setup must have given a tree, because the page dereferences it on opening.
  if (!m_FruitTree) return LogError("Do not have a FruitTree, cannot open TreeUpgradeMenu!");
  Menu::OpenMenu();
  OrchardMenu::SetSwipingEnabled(false);
  OnTreeUpgradeMenuOpened.Raise();
}

void TreeUpgradeMenu::CloseMenu() {
  Menu::CloseMenu();
  OrchardMenu::SetSwipingEnabled(true);
}

void TreeUpgradeFeature::Describe(Fields& fields) {
  REQUIRED_FIELD(upgradeButton);
  REQUIRED_FIELD(upgradeTitle);
  REQUIRED_FIELD(upgradeDescription);
  REQUIRED_FIELD(upgradeEffect);
  REQUIRED_FIELD(upgradeButtonTitle);
  REQUIRED_FIELD(upgradeButtonCost);
  REQUIRED_FIELD(checkmark);
  REQUIRED_FIELD(dots);
  REQUIRED_FIELD(blankDot);
  REQUIRED_FIELD(filledDot);
  REQUIRED_FIELD(maxDot);
}

void TreeUpgradeFeature::UpdateUI(std::string_view titleLocTerm,
                                  std::string_view descriptionLocTerm, std::string_view effect,
                                  double cost, int currentLevel) {
  upgradeTitle->SetTerm(titleLocTerm);
  upgradeDescription->SetTerm(descriptionLocTerm);
  upgradeEffect->SetText(effect);
  // At the limit the checkmark takes the button's place, and the cost passed in is not used.
  const bool isMaxed = currentLevel >= FruitTreeDefinition::UPGRADELIMIT;
  upgradeButton->Object()->SetActive(!isMaxed);
  checkmark->SetActive(isMaxed);
  if (!isMaxed)
    ShowPrice(upgradeButton, upgradeButtonTitle, upgradeButtonCost, Currency::Money, cost);
  for (int i = 0; i < std::ssize(dots); ++i) {
    // At level 2, below the limit, dots 0 and 1 are filled and the rest blank; at the limit all of
    // them turn to maxDot.
    dots[i]->SetSprite(isMaxed ? maxDot : i < currentLevel ? filledDot : blankDot);
  }
}

void TreeUpgradeFeature::SubscribeToUpgradeButton(std::function<void()> func) {
  upgradeButton->OnClick.Add(this, std::move(func));
}

// Buy calls this only when there is a banner, whose callback will run UpdateRow and bring the
// button up to date.
void TreeUpgradeFeature::HoldButton() { upgradeButton->SetInteractable(false); }

void MenuStageUpgradeTree::Describe(Fields& fields) {
  MenuStage::Describe(fields);
  REQUIRED_FIELD(upgradeFeatures);
  REQUIRED_FIELD(particleTarget);
  REQUIRED_FIELD(treePicture);
  REQUIRED_FIELD(treeName);
}

void MenuStageUpgradeTree::OnCreated() {
  instance = this;
  for (size_t row = 0; row < upgradeFeatures.size(); ++row) {
    // Subscribed once here and not at each opening, which would pile up handlers and make one
    // press buy several times. The row is captured by value, as the loop variable is gone when the
    // press comes.
    upgradeFeatures[row]->SubscribeToUpgradeButton([this, row] { Buy(row); });
  }
}

SceneObject* MenuStageUpgradeTree::GetHealthUpgradeFeature() {
  return instance ? instance->upgradeFeatures[kFruitHealthTrack]->Object() : nullptr;
}

void MenuStageUpgradeTree::OpenMenuStage() {
  // UpdateRow and Buy use this menu without a test, so the page must have been opened before they
  // run.
  menu = Object()->GetComponentInParent<TreeUpgradeMenu>();
  if (!menu) return;
  MenuStage::OpenMenuStage();
  const FruitTreeDefinition& kind = *menu->GetFruitTree()->GetDefinition();
  treePicture->SetSprite(kind.GetSprite());
  treeName->SetTerm(kind.GetLocalizationKey());
  UpdateTreeUpgradeFeatures();
}

void MenuStageUpgradeTree::UpdateTreeUpgradeFeatures() {
  for (size_t row = 0; row < upgradeFeatures.size(); ++row) UpdateRow(row);
}

void MenuStageUpgradeTree::UpdateRow(size_t row) {
  const FruitTree& tree = *menu->GetFruitTree();
  upgradeFeatures[row]->UpdateUI(kRows[row].titleTerm, kRows[row].descriptionTerm,
                                 EffectText(row, tree), kUpgradeTracks[row].Cost(tree),
                                 kUpgradeTracks[row].Level(tree));
}

void MenuStageUpgradeTree::Buy(size_t row) {
  FruitTree& tree = *menu->GetFruitTree();
  const UpgradeTrack& track = kUpgradeTracks[row];
  if (!track.CanBuy(tree)) return;

  // Read before the upgrade raises it: from level 2, the banner is given the effects at levels 2
  // and 3.
  const int level = track.Level(tree);
  JuiceSweepBar* banner = JuiceSweepBarSystemHandler::JuiceTitleWithDetailAnimation(
      upgradeFeatures[row]->Object(), kRows[row].bannerTerm, kRows[row].format,
      EffectAt(row, *tree.GetDefinition(), level), EffectAt(row, *tree.GetDefinition(), level + 1),
      particleTarget);
  // The row keeps its old figures until the banner covers it. The button is held meanwhile, so
  // that a second press cannot buy at a price that is out of date.
  if (banner) {
    upgradeFeatures[row]->HoldButton();
    banner->SubscribeToOnCovered(this, [this, row] { UpdateRow(row); });
  }
  (tree.*track.upgrade)();
  for (size_t other = 0; other < upgradeFeatures.size(); ++other) {
    // The other rows change too, as the money left may no longer cover their prices. Without a
    // banner this row is refreshed here as well, since no callback will do it.
    if (other != row || !banner) UpdateRow(other);
  }
}

}  // namespace tg
