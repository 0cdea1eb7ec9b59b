#include "game/ui/widgets/top_bar.h"

#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace tg {
namespace {

struct SharedCounter {
  double displayNumber = 0;
  bool firstStarted = false;
};

SharedCounter& Shared(Currency currency) {
  static std::array<SharedCounter, 3> counters;
  return counters[static_cast<size_t>(currency)];
}

}  // namespace

void CurrencyDisplay::Describe(Fields& fields) { REQUIRED_FIELD(displayText); }

void CurrencyDisplay::OnStart() {
  SharedCounter& shared = Shared(currency);
  if (!std::exchange(shared.firstStarted, true)) shared.displayNumber = AmountHeld(currency);
  Show();
}

// Money lands exactly too: creeping up on 1000 it would read 999 for ever.
void CurrencyDisplay::OnFrame() {
  double& shown = Shared(currency).displayNumber;
  const double amount = AmountHeld(currency);
  shown = Lerp(shown, amount, LERP_SPEED * Time::RealDelta());
  const double closeEnough = currency == Currency::Money ? std::max(0.01, amount * 1e-9) : 1;
  if (std::abs(amount - shown) < closeEnough) shown = amount;
  Show();
}

void CurrencyDisplay::Show() {
  displayText->SetText(FormatAmountWithoutIcon(currency, Shared(currency).displayNumber));
}

Vector2& TopBar::PositionOf(Currency currency) {
  if (currency == Currency::Money) return moneyWorldPosition;
  return currency == Currency::Scrap ? scrapWorldPosition : premiumWorldPosition;
}

void TopBar::OnEnabled() {
  if (instance != this) Setup();
}

void TopBar::OnDisabled() {
  if (instance == this) instance = nullptr;
}

// Backwards, so that the first counter of each currency has the last word.
void TopBar::Setup() {
  instance = this;
  for (LayoutGroup* group : Object()->GetComponentsInChildren<LayoutGroup>()) {
    Layout::RebuildNow(group->Object());
  }
  auto counters = Object()->GetComponentsInChildren<CurrencyDisplay>();
  std::ranges::reverse(counters);
  for (const CurrencyDisplay* counter : counters) {
    PositionOf(counter->GetCurrency()) = Canvas::ScreenPointOf(counter->Object());
  }
}

REGISTER_COMPONENT(UI_PlayerMoneyDisplay);
REGISTER_COMPONENT(UI_PlayerScrapDisplay);
REGISTER_COMPONENT(UI_PlayerPremiumDisplay);
REGISTER_COMPONENT(TopBar);

}  // namespace tg
