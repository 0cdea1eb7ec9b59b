/*
 * Asks the player to confirm or cancel and reports the first answer through one of two events. The
 * handler's static openers need its instance in the scene: they instantiate the template, let Ask
 * fill it in, and then attach the callbacks. A purchase prompt is a basic one that is switched
 * afterwards to show a title and a cost. Both buttons and the back key end in Answer, which also
 * clears the prompt away.
 */
#include "game/ui/menus/two_step_system.h"

#include "engine/text/localized_text.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "game/core/android_back_button_handler.h"

namespace tg {

void TwoStepSystem::Describe(Fields& fields) {
  REQUIRED_FIELD(description);
  REQUIRED_FIELD(confirmIcon);
  REQUIRED_FIELD(confirmTitle);
  REQUIRED_FIELD(confirmCostText);
  OPERATION(ConfirmButtonPressed);
  OPERATION(CancelButtonPressed);
}

// Measures the button, not the icon, because the icon is inactive in the purchase form.
Vector2 TwoStepSystem::GetConfirmButtonPosition() const {
  return RectTransform::Of(confirmIcon->Parent())->ScreenRect().Center();
}

void TwoStepSystem::SortAbove(const SceneObject* other) {
  if (Canvas* canvas = GetComponent<Canvas>()) canvas->SortAbove(other);
}

void TwoStepSystem::Ask(std::string_view term, const std::vector<std::string>& parameters) {
  // Numbering starts at 1, so the first value goes to PARAM1 and the second to PARAM2.
  for (int number = 1; const std::string& value : parameters) {
    description->SetParameter(fmt::format("PARAM{}", number++), value);
  }
  description->SetTerm(term);
  ShowForm(false);
  // While the prompt is up, the back key counts as a cancel. Answer has to remove this same
  // listener.
  AndroidBackButtonHandler::AddListener(this, &TwoStepSystem::CancelButtonPressed);
}

void TwoStepSystem::ShowPurchase(std::string_view titleTerm, std::string_view cost) {
  ShowForm(true);
  confirmTitle->SetTerm(titleTerm);
  confirmCostText->SetText(cost);
}

void TwoStepSystem::ShowForm(bool purchase) {
  isPurchase = purchase;
  confirmIcon->SetActive(!isPurchase);
  confirmTitle->Object()->SetActive(isPurchase);
  confirmCostText->Object()->SetActive(isPurchase);
}

// A tap and the back key can fall into one frame.
void TwoStepSystem::Answer(const Event<>& answer) {
  // The flag is set before the event is raised, so a callback that leads back here returns at
  // once. Composting does so: its confirm closes the settings page, which cancels the prompt.
  if (std::exchange(isAnswered, true)) return;
  // Raised before the prompt is destroyed, because a callback may still read from it, as Mulch
  // does for the button's position.
  answer.Raise();
  AndroidBackButtonHandler::RemoveListener(this, &TwoStepSystem::CancelButtonPressed);
  Object()->Destroy();
}

void TwoStepSystemHandler::Describe(Fields& fields) {
  REQUIRED_FIELD(promptTemplate);
  OPERATION(DebugConfirmPressed);
  OPERATION(DebugCancelPressed);
}

void TwoStepSystemHandler::OnCreated() {
  if (!ClaimInstance()) Remove();
}

bool TwoStepSystemHandler::InstanceCheck() {
  if (instance) return true;
  LogError("Could not open a TwoStepSystem!  We do not have a TwoStepHandler instance.");
  return false;
}

TwoStepSystem* TwoStepSystemHandler::OpenTwoStepPrompt_Basic(
    std::string_view descriptionKey, const std::vector<std::string>& optionalParams,
    Confirm onConfirm, Cancel onCancel) {
  if (!InstanceCheck()) return nullptr;
  TwoStepSystem* prompt = Instantiate(instance->promptTemplate);
  prompt->Ask(descriptionKey, optionalParams);
  // Empty callbacks are left out, since calling an empty std::function throws.
  if (onConfirm) prompt->OnConfirm.Add(prompt, std::move(onConfirm));
  if (onCancel) prompt->OnCancel.Add(prompt, std::move(onCancel));
  return prompt;
}

TwoStepSystem* TwoStepSystemHandler::OpenTwoStepPrompt_Purchase(
    std::string_view descriptionKey, const std::vector<std::string>& optionalParams,
    std::string_view confirmTitleKey, std::string_view confirmCost, Confirm onConfirm,
    Cancel onCancel) {
  TwoStepSystem* prompt = OpenTwoStepPrompt_Basic(descriptionKey, optionalParams,
                                                  std::move(onConfirm), std::move(onCancel));
  if (prompt) prompt->ShowPurchase(confirmTitleKey, confirmCost);
  return prompt;
}

REGISTER_COMPONENT(TwoStepSystem);
REGISTER_COMPONENT(TwoStepSystemHandler);

}  // namespace tg
