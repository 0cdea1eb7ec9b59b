#include "platform/local/local_dialogs.h"

#include <deque>

#include "engine/input/input.h"
#include "engine/text/localization.h"
#include "engine/text/sprite.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets.h"
#include "platform/local/local_support.h"

namespace tg {
namespace {

template <class T>
T* Show(const char* templateName) {
  SceneObject* object = Instantiate(Assets::Find<Template>(templateName));
  if (!object) Fatal(fmt::format("The template '{}' is missing", templateName));
  object->KeepAcrossScenes();
  return object->GetComponent<T>();
}

void ShowOrHide(Text& text, const std::string& words) {
  text.SetText(words);
  text.Object()->SetActive(!words.empty());
}

// Takes the back key from the game for as long as it is open; the newest one answers it.
class LocalModal : public Component {
 public:
  void OnCreated() override {
    open.emplace_back(this);
    Input::OnBackIntercepted.AddUnique(BackOnNewest);
  }

 protected:
  virtual void Back() = 0;

  // False if it was closed before.
  bool Close() {
    const bool wasOpen = std::erase(open, this) > 0;
    if (open.empty()) Input::OnBackIntercepted.Remove(BackOnNewest);
    Object()->Destroy();
    return wasOpen;
  }

 private:
  static void BackOnNewest() {
    if (open.back()) open.back()->Back();
  }

  static inline std::vector<Ref<LocalModal>> open;
};

class LocalDialogRowView : public Component {
 public:
  void Set(const LocalDialogRow& row) {
    title->SetText(row.title);
    ShowOrHide(*detail, row.detail);
    value->SetText(row.value);
    fill->SetFillAmount(row.progress);
  }

  void Describe(Fields& fields) override {
    REQUIRED_FIELD(title);
    REQUIRED_FIELD(detail);
    REQUIRED_FIELD(value);
    REQUIRED_FIELD(fill);
  }

 private:
  Ref<Text> title, detail, value;
  Ref<Image> fill;
};

class LocalDialog : public LocalModal {
 public:
  void Set(const LocalDialogContent& content, std::function<void(std::string)> newAnswer) {
    answer = std::move(newAnswer);
    isDismissible = content.isDismissible;
    title->SetText(content.title);
    ShowOrHide(*message, content.message);
    ShowOrHide(*footnote, content.footnote);
    icon->SetSprite(Assets::Find<Sprite>(content.icon));
    icon->Object()->Parent()->SetActive(icon->GetSprite());
    rows->Parent()->SetActive(!content.rows.empty());
    for (const LocalDialogRow& row : content.rows) Instantiate(rowTemplate, rows)->Set(row);
    for (const LocalDialogButton& button : content.buttons) AddButton(button);
  }

  void Describe(Fields& fields) override {
    REQUIRED_FIELD(title);
    REQUIRED_FIELD(message);
    REQUIRED_FIELD(footnote);
    REQUIRED_FIELD(icon);
    REQUIRED_FIELD(rows);
    REQUIRED_FIELD(buttons);
    REQUIRED_FIELD(rowTemplate);
    REQUIRED_FIELD(buttonTemplates);
  }

 private:
  void AddButton(const LocalDialogButton& content) {
    Button* button = Instantiate(buttonTemplates[content.style], buttons);
    button->Object()->SetName(content.id);
    button->Object()->GetComponentInChildren<Text>()->SetText(content.label);
    button->OnClick.Add(this, [this, id = content.id] { Answer(id); });
  }

  void Back() override {
    if (isDismissible) Answer("");
  }

  void Answer(const std::string& buttonId) {
    if (Close() && answer) answer(buttonId);
  }

  Ref<Text> title, message, footnote;
  Ref<Image> icon;
  Ref<SceneObject> rows, buttons;
  TemplateOf<LocalDialogRowView> rowTemplate;
  std::map<LocalDialogButton::Style, TemplateOf<Button>> buttonTemplates;
  std::function<void(std::string)> answer;
  bool isDismissible = true;
};

class LocalAd : public LocalModal {
 public:
  void Set(bool isRewarded, std::function<void(bool)> newClosed) {
    closed = std::move(newClosed);
    seconds = isRewarded ? rewardedSeconds : interstitialSeconds;
    message->SetText(Localization::GetTranslation(isRewarded ? "Local/AdReward" : "Local/AdBreak"));
  }

  void Describe(Fields& fields) override {
    REQUIRED_FIELD(message);
    REQUIRED_FIELD(countdown);
    REQUIRED_FIELD(fill);
    REQUIRED_FIELD(rewardedSeconds);
    REQUIRED_FIELD(interstitialSeconds);
    OPERATION(Back);
  }

  void OnFrame() override {
    elapsed += Time::RealDelta();
    fill->SetFillAmount(elapsed / seconds);
    countdown->SetText(fmt::format("{}", std::max(1.f, std::ceil(seconds - elapsed))));
    if (elapsed >= seconds && Close()) closed(true);
  }

 private:
  void Back() override {
    if (Close()) closed(false);
  }

  Ref<Text> message, countdown;
  Ref<Image> fill;
  float rewardedSeconds = 0;
  float interstitialSeconds = 0;
  float seconds = 1;
  float elapsed = 0;
  std::function<void(bool)> closed;
};

// The first is the one on screen.
std::deque<std::string> toasts;

Routine ShowToastsInTurn() {
  constexpr float kToastSeconds = 2.8f;
  for (; !toasts.empty(); toasts.pop_front()) {
    const Ref<SceneObject> toast = Show<RectTransform>("Local Toast")->Object();
    toast->GetComponentInChildren<Text>()->SetText(toasts.front());
    co_await RealSeconds(kToastSeconds);
    if (toast) toast->Destroy();
  }
}

}  // namespace

REGISTER_COMPONENT(LocalDialogRowView);
REGISTER_COMPONENT(LocalDialog);
REGISTER_COMPONENT(LocalAd);

void ShowLocalDialog(const LocalDialogContent& content, std::function<void(std::string)> answer) {
  Show<LocalDialog>("Local Dialog")->Set(content, std::move(answer));
}

void ShowLocalAd(bool isRewarded, std::function<void(bool)> closed) {
  Show<LocalAd>("Local Ad")->Set(isRewarded, std::move(closed));
}

void ShowLocalToast(const std::string& message) {
  toasts.push_back(message);
  if (toasts.size() == 1) StartLocalRoutine(ShowToastsInTurn());
}

}  // namespace tg
