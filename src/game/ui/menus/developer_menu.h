// Shortcuts and read-outs for developers, and the marker that keeps them from players.
#pragma once

#include "engine/scene/singleton.h"

namespace tg {

class Text;
class TextInput;

class DeveloperMenu : public Component {
 public:
  void DeletePlayerProfile();
  static void ShowMoreGames();
  static void DebugLogPlayerProfile();
  static void GiveMoney(float amount);
  static void GiveScrap(int amount);
  static void GivePremium(int amount);
  void GiveScrapFromInputField();
  void GiveMoneyFromInputField();
  static void ToggleFrameRateCounter();
  static void RateGame();

  void Describe(Fields& fields) override;

 private:
  std::optional<int> TypedAmount() const;

  Ref<TextInput> inputField;
};

class FrameRateCounter : public Component, public Singleton<FrameRateCounter> {
 public:
  static bool IsActive() { return instance && instance->root && instance->root->IsActive(); }
  static void Show() { SetShown(true); }
  static void Hide() { SetShown(false); }

  void Describe(Fields& fields) override { FIELD(root); }
  void OnCreated() override;

 private:
  static void SetShown(bool shown);

  Ref<SceneObject> root;
};

// Writes to the text on its own object.
class UI_FrameRateCounterAndDisplay : public Component {
 public:
  void OnFrame() override;

 private:
  float deltaTime = 0;  // Smoothed; seconds.
};

// Takes its object out of the game as soon as that is created.
class UI_DeveloperOnlyObject : public Component {
 public:
  void Describe(Fields& fields) override { FIELD(destroyObject); }
  void OnCreated() override { destroyObject ? Object()->Destroy() : Object()->SetActive(false); }

 private:
  bool destroyObject = false;
};

class UI_VersionNumber : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

 private:
  Ref<Text> text;
};

}  // namespace tg
