// The question that is asked before anything is spent, destroyed or left.
#pragma once

#include "engine/scene/singleton.h"

namespace tg {

class LocalizedText;
class Text;

// One prompt. It holds the back key, and goes after its first answer.
class TwoStepSystem : public Component {
 public:
  // Raised while the prompt is still there.
  Event<> OnConfirm;
  Event<> OnCancel;

  void ConfirmButtonPressed() { Answer(OnConfirm); }
  void CancelButtonPressed() { Answer(OnCancel); }
  Vector2 GetConfirmButtonPosition() const;
  // Draws it one step above the canvas that holds `other`.
  void SortAbove(const SceneObject* other);

  void Describe(Fields& fields) override;

 private:
  friend class TwoStepSystemHandler;

  void Ask(std::string_view term, const std::vector<std::string>& parameters);
  void ShowPurchase(std::string_view titleTerm, std::string_view cost);
  void ShowForm(bool purchase);
  void Answer(const Event<>& answer);

  Ref<LocalizedText> description;
  Ref<SceneObject> confirmIcon;  // Its parent is the confirm button.
  Ref<LocalizedText> confirmTitle;
  Ref<Text> confirmCostText;
  bool isPurchase = false;
  bool isAnswered = false;
};

class TwoStepSystemHandler : public Component, public Singleton<TwoStepSystemHandler> {
 public:
  using Confirm = std::function<void()>;
  using Cancel = std::function<void()>;

  // The parameters are rich text for {PARAM1}, {PARAM2} and so on. Either callback may be empty.
  // Null, with an error, when the scene has no handler.
  static TwoStepSystem* OpenTwoStepPrompt_Basic(std::string_view descriptionKey,
                                                const std::vector<std::string>& optionalParams,
                                                Confirm onConfirm, Cancel onCancel = {});
  static TwoStepSystem* OpenTwoStepPrompt_Purchase(std::string_view descriptionKey,
                                                   const std::vector<std::string>& optionalParams,
                                                   std::string_view confirmTitleKey,
                                                   std::string_view confirmCost, Confirm onConfirm,
                                                   Cancel onCancel = {});
  static bool InstanceCheck();

  static void DebugConfirmPressed() { LogInfo("Confirm button pressed."); }
  static void DebugCancelPressed() { LogInfo("Cancel button pressed."); }

  void Describe(Fields& fields) override;
  void OnCreated() override;

 private:
  TemplateOf<TwoStepSystem> promptTemplate;
};

}  // namespace tg
