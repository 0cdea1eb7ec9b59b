// The bar of currency counters, which also tells reward particles where to fly.
#pragma once

#include "engine/scene/singleton.h"
#include "game/ui/widgets/currency.h"

namespace tg {

// Eases toward what the player holds, on real time. All counters of one currency share the shown
// number for the whole process, so it never jumps between screens.
class CurrencyDisplay : public Component {
 public:
  static constexpr float LERP_SPEED = 10;  // Per real second.

  explicit CurrencyDisplay(Currency currency) : currency(currency) {}

  Currency GetCurrency() const { return currency; }
  Text* GetText() const { return displayText; }
  void ForceStart() { OnStart(); }

  void Describe(Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void Show();

  Currency currency;
  Ref<Text> displayText;
};

class UI_PlayerMoneyDisplay : public CurrencyDisplay {
 public:
  UI_PlayerMoneyDisplay() : CurrencyDisplay(Currency::Money) {}
};

class UI_PlayerScrapDisplay : public CurrencyDisplay {
 public:
  UI_PlayerScrapDisplay() : CurrencyDisplay(Currency::Scrap) {}
};

class UI_PlayerPremiumDisplay : public CurrencyDisplay {
 public:
  UI_PlayerPremiumDisplay() : CurrencyDisplay(Currency::Premium) {}
};

class TopBar : public Component, public Singleton<TopBar> {
 public:
  static bool IsAvailable() { return instance; }
  // In the world of an overlay, which is screen pixels. They outlast the bar that set them.
  static Vector2 GetWorldPosition(Currency currency) { return PositionOf(currency); }
  static Vector2 GetMoneyWorldPosition() { return moneyWorldPosition; }
  static Vector2 GetScrapWorldPosition() { return scrapWorldPosition; }
  static Vector2 GetPremiumWorldPosition() { return premiumWorldPosition; }

  void OverrideSetup() { Setup(); }

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  static Vector2& PositionOf(Currency currency);
  void Setup();

  static inline Vector2 moneyWorldPosition{0}, scrapWorldPosition{0}, premiumWorldPosition{0};
};

}  // namespace tg
