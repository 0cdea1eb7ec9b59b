/*
 * Gives developers operations that inspect or change the player's profile, and puts frame rate and
 * version on screen. Most operations forward straight to a handler, while the two that use the
 * input field go through TypedAmount first and do nothing when it yields no number.
 * FrameRateCounter is switched through its single instance, so showing or hiding it has no effect
 * until a counter has claimed that place. The component that measures and writes the frame rate
 * works on its own and never asks that instance.
 */
#include "game/ui/menus/developer_menu.h"

#include <charconv>

#include "engine/base/strings.h"
#include "engine/scene/app.h"
#include "engine/text/text.h"
#include "engine/ui/text_input.h"
#include "game/orchard/fruit_tree.h"
#include "game/orchard/fruit_tree_definition.h"
#include "game/profile/player_profile_handler.h"
#include "game/services/rating_handler.h"
#include "game/ui/menus/button_functions.h"
#include "game/ui/settings/delete_profile.h"

namespace tg {

void DeveloperMenu::Describe(Fields& fields) {
  FIELD(inputField);
  OPERATION(DeletePlayerProfile);
  OPERATION(ShowMoreGames);
  OPERATION(DebugLogPlayerProfile);
  OPERATION(GiveMoney);
  OPERATION(GiveScrap);
  OPERATION(GivePremium);
  OPERATION(GiveScrapFromInputField);
  OPERATION(GiveMoneyFromInputField);
  OPERATION(ToggleFrameRateCounter);
  OPERATION(RateGame);
}

void DeveloperMenu::DeletePlayerProfile() { AskToDeleteProfile(Object()); }

void DeveloperMenu::ShowMoreGames() { ButtonFunctions::DisplayBrindlemoorMoreGames(); }

void DeveloperMenu::DebugLogPlayerProfile() {
  std::string trees;
  // A null tree or one without a definition still adds its separator, so gaps stay visible: A, an
  // empty slot and B are logged as "A, , B, ".
  for (const FruitTreePtr& tree : PlayerProfileHandler::GetPlayerProfile_Trees()) {
    if (tree && tree->GetDefinition()) trees += tree->GetDefinition()->Name();
    trees += ", ";
  }
  LogInfo("Last Save Date = {}", PlayerProfileHandler::GetPlayerProfile_LastSaveDate());
  LogInfo("Money = {}", PlayerProfileHandler::GetPlayerProfile_Money());
  LogInfo("Trees = {}", trees);
}

void DeveloperMenu::GiveMoney(float amount) {
  PlayerProfileHandler::ChangePlayerProfile_Money(amount);
}
void DeveloperMenu::GiveScrap(int amount) {
  PlayerProfileHandler::ChangePlayerProfile_Scrap(amount);
}
void DeveloperMenu::GivePremium(int amount) {
  PlayerProfileHandler::ChangePlayerProfile_Premium(amount);
}

// The whole trimmed text has to be one integer. from_chars stops at the first character it cannot
// use, so the end check turns down "12a" and "1.5", and the error check turns down empty text and
// numbers too large for int. "-50" is accepted and passed on as a negative change.
std::optional<int> DeveloperMenu::TypedAmount() const {
  if (!inputField) return std::nullopt;
  const std::string_view typed = Trim(inputField->GetText());
  int amount = 0;
  const auto [end, error] = std::from_chars(typed.begin(), typed.end(), amount);
  return error == std::errc() && end == typed.end() ? std::optional(amount) : std::nullopt;
}

void DeveloperMenu::GiveScrapFromInputField() {
  if (const std::optional<int> amount = TypedAmount()) GiveScrap(*amount);
}

void DeveloperMenu::GiveMoneyFromInputField() {
  if (const std::optional<int> amount = TypedAmount()) {
    // Passes the int directly, because GiveMoney takes a float, which would turn 16777217 into
    // 16777216.
    PlayerProfileHandler::ChangePlayerProfile_Money(*amount);
  }
}

void DeveloperMenu::ToggleFrameRateCounter() {
  FrameRateCounter::IsActive() ? FrameRateCounter::Hide() : FrameRateCounter::Show();
}

void DeveloperMenu::RateGame() { RatingHandler::ShowRateGamePopupIfPossible(); }

void FrameRateCounter::OnCreated() {
  if (!ClaimInstance()) Object()->Destroy();
}

void FrameRateCounter::SetShown(bool shown) {
  if (instance && instance->root) instance->root->SetActive(shown);
}

void UI_FrameRateCounterAndDisplay::OnFrame() {
  constexpr float kSmoothing = 0.1f;
  // Moves a tenth of the way towards the newest frame time, so one slow frame barely disturbs the
  // reading: from 0.016, a frame of 0.116 gives 0.026.
  deltaTime = Lerp(deltaTime, Time::RealDelta(), kSmoothing);
  Text* text = GetComponent<Text>();
  // Also keeps the division below from dividing by zero. A smoothed 0.02 is written as "20 ms : 50
  // FPS".
  if (!text || deltaTime <= 0) return;
  text->SetText(fmt::format("{:.0f} ms : {:.0f} FPS", deltaTime * 1000, 1 / deltaTime));
}

void UI_VersionNumber::Describe(Fields& fields) { FIELD(text); }

void UI_VersionNumber::OnStart() {
  if (!text) text = GetComponent<Text>();
  if (text) text->SetPlainText(App::Version());
}

REGISTER_COMPONENT(DeveloperMenu);
REGISTER_COMPONENT(FrameRateCounter);
REGISTER_COMPONENT(UI_FrameRateCounterAndDisplay);
REGISTER_COMPONENT(UI_DeveloperOnlyObject);
REGISTER_COMPONENT(UI_VersionNumber);

}  // namespace tg
