/*
 * Fills the pieces of the collection book and shows what the player has or has not discovered. A
 * group button gets its type and group once through UpdateData, then reads the statistics profile
 * itself whenever UpdateDiscoveredStatus is called. The fruit tiles and statistic rows look
 * nothing up: their caller passes in everything they show.
 */
#include "game/progression/book/zirazavod_widgets.h"

#include "engine/text/localized_text.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets.h"
#include "game/core/string_utilities.h"
#include "game/profile/fruit/fruit_stats_profile.h"
#include "game/profile/fruit/zirazavod_data.h"
#include "game/profile/player_profile_handler.h"
#include "game/ui/effects/sparkles.h"

namespace tg {
namespace {

// Stands in for the name of an undiscovered type on a button and of an undiscovered fruit on a
// tile.
constexpr std::string_view kUnknownTerm = "FruitTypes/UnknownType";
constexpr float kSparkleScale = 0.8f;
constexpr Color kFadedBlack{0, 0, 0, 0.8f};

// Const, as the widgets only read the statistics.
const FruitStatsProfile& Stats() { return PlayerProfileHandler::GetPlayerProfile_FruitStats(); }

}  // namespace

REGISTER_COMPONENT(Zirazavod_FruitGroupButton);
REGISTER_COMPONENT(Zirazavod_FruitDisplay);
REGISTER_COMPONENT(Zirazavod_StatDisplay);

// Must be called before UpdateDiscoveredStatus, which uses the type and, once that type is known,
// dereferences the group.
void Zirazavod_FruitGroupButton::UpdateData(FruitTypes fruitType, const Sprite* icon,
                                            const FruitGroup* group) {
  displayFruitType = fruitType;
  fruitGroup = group;
  fruitTypeImage->SetSprite(icon);
  knownFruitTypeText->SetTerm(StringUtilities::GetFruitTypeLocalizationTerm(fruitType));
}

// Needs a Button component on the same object as this one.
void Zirazavod_FruitGroupButton::SubscribeToButton(std::function<void()> action) {
  GetComponent<Button>()->OnClick.Add(this, std::move(action));
}

// For an unknown type this hides the row of fruit images and returns early, so those images are
// not created until the type is known.
void Zirazavod_FruitGroupButton::UpdateDiscoveredStatus() {
  const bool known = Stats().HasDiscoveredFruitType(displayFruitType);
  Button* button = GetComponent<Button>();
  button->SetInteractable(known);
  fruitTypeImage->SetColor(known ? kWhite : kBlack);
  fruitImageLayoutGroup->SetActive(known);
  knownFruitTypeText->Object()->SetActive(known);
  unknownFruitTypeText->Object()->SetActive(!known);
  if (!known) {
    // The term is set first because the formatting below works on the text component that shows
    // it.
    unknownFruitTypeText->SetTerm(kUnknownTerm);
    return StringUtilities::FormatNotInteractable(unknownFruitTypeText->GetText());
  }
  UpdateFruitImages();
  // True only for a complete group: 12 found of 12 sparkles, 11 does not.
  if (Stats().NumberOfFruitInGroupDiscovered(fruitGroup) ==
      std::ssize(fruitGroup->GetFruitInGroup())) {
    UISparkleSystemHandler::BedazzleButton(button, fruitTypeImage->Object(), kSparkleScale);
  }
}

void Zirazavod_FruitGroupButton::UpdateFruitImages() {
  const std::vector<FruitData>& fruit = fruitGroup->GetFruitInGroup();
  const Color undiscovered = fruitImages.empty() ? kBlack : kFadedBlack;
  // Images from earlier calls are reused and only missing ones are created. For a group of five,
  // the first call makes five and the next makes none.
  while (fruitImages.size() < fruit.size())
    fruitImages.push_back(Instantiate(fruitImageTemplate, fruitImageLayoutGroup));
  for (size_t i = 0; i < fruit.size(); ++i) {
    fruitImages[i]->SetSprite(fruit[i].fruitSprite);
    fruitImages[i]->SetColor(Stats().HasDiscoveredFruit(displayFruitType, fruit[i].discoveryName)
                                 ? kWhite
                                 : undiscovered);
  }
}

// The type, group and created images are not listed, as UpdateData and UpdateFruitImages supply
// them at run time.
void Zirazavod_FruitGroupButton::Describe(Fields& fields) {
  REQUIRED_FIELD(fruitTypeImage);
  REQUIRED_FIELD(knownFruitTypeText);
  REQUIRED_FIELD(unknownFruitTypeText);
  REQUIRED_FIELD(fruitImageTemplate);
  REQUIRED_FIELD(fruitImageLayoutGroup);
}

// An undiscovered fruit keeps its own sprite, tinted black, while its name is replaced by the
// unknown term.
void Zirazavod_FruitDisplay::UpdateDisplay(std::string_view term, const Sprite* sprite,
                                           bool discovered) {
  fruitDisplay->SetSprite(sprite);
  fruitDisplay->SetColor(discovered ? kWhite : kBlack);
  nameDisplay->SetTerm(discovered ? term : kUnknownTerm);
  // This object is optional, hence the null check here and the plain FIELD in Describe.
  if (additionalUndiscoveredNotifier) additionalUndiscoveredNotifier->SetActive(!discovered);
}

void Zirazavod_FruitDisplay::Describe(Fields& fields) {
  REQUIRED_FIELD(fruitDisplay);
  REQUIRED_FIELD(nameDisplay);
  FIELD(additionalUndiscoveredNotifier);
}

// `term` is a localization key, but `text` is shown as given, so numbers must arrive already
// formatted with their units.
void Zirazavod_StatDisplay::UpdateDisplay(std::string_view term, const std::string& text) {
  statNameDisplay->SetTerm(term);
  statDisplay->SetText(text);
}

void Zirazavod_StatDisplay::Describe(Fields& fields) {
  REQUIRED_FIELD(statNameDisplay);
  REQUIRED_FIELD(statDisplay);
}

}  // namespace tg
