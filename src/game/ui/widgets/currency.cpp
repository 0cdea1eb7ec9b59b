/*
 * Turns an amount of one currency into text and sets a button to match what the player holds. The
 * public formatters hand Format a set of functions, and it picks the one for the currency.
 * ShowPrice judges the price against the profile's balance for the button and its title, then
 * FormatPrice judges it again for the price text.
 */
#include "game/ui/widgets/currency.h"

#include "engine/text/text.h"
#include "engine/ui/widgets.h"
#include "game/core/string_utilities.h"
#include "game/profile/player_profile_handler.h"

namespace tg {
namespace {

using MoneyFormat = std::string (*)(double);
using CountFormat = std::string (*)(int);

std::string Format(Currency currency, double amount, MoneyFormat money, CountFormat scrap,
                   CountFormat premium) {
  if (currency == Currency::Money) return money(amount);
  using Limits = std::numeric_limits<int>;
  // Clamped before the cast, because converting a double outside int's range is undefined. An
  // amount of 3e9 becomes 2147483647, and 12.9 is cut to 12.
  const int count = static_cast<int>(std::clamp<double>(amount, Limits::min(), Limits::max()));
  return currency == Currency::Scrap ? scrap(count) : premium(count);
}

}  // namespace

double AmountHeld(Currency currency) {
  if (currency == Currency::Money) return PlayerProfileHandler::GetPlayerProfile_Money();
  return currency == Currency::Scrap ? PlayerProfileHandler::GetPlayerProfile_Scrap()
                                     : PlayerProfileHandler::GetPlayerProfile_Premium();
}

std::string FormatAmount(Currency currency, double amount) {
  return Format(currency, amount, StringUtilities::FormatMoneyOutput,
                StringUtilities::FormatScrapOutput, StringUtilities::FormatPremiumOutput);
}

std::string FormatAmountWithoutIcon(Currency currency, double amount) {
  return Format(currency, amount, StringUtilities::FormatMoneyOutputWithoutIcon,
                StringUtilities::FormatScrapOutputWithoutIcon,
                StringUtilities::FormatPremiumOutputWithoutIcon);
}

std::string FormatPrice(Currency currency, double price) {
  // A balance equal to the price is enough, so 50 held against 50 takes the normal format.
  if (CanAfford(currency, price)) return FormatAmount(currency, price);
  return Format(currency, price, StringUtilities::FormatMoneyOutput_Insufficient,
                StringUtilities::FormatScrapOutput_Insufficient,
                StringUtilities::FormatPremiumOutput_Insufficient);
}

void SetButtonAvailable(Button* button, bool available, std::initializer_list<Text*> labels) {
  if (button) button->SetInteractable(available);
  for (Text* label : labels) {
    if (available) {
      StringUtilities::ClearTextColor(label);
    } else {
      StringUtilities::FormatNotInteractable(label);
    }
  }
}

bool ShowPrice(Button* button, Text* title, Text* priceText, Currency currency, double price) {
  const bool affordable = CanAfford(currency, price);
  // Only the title is passed as a label, since the price text gets its own marking from
  // FormatPrice.
  SetButtonAvailable(button, affordable, {title});
  if (priceText) priceText->SetText(FormatPrice(currency, price));
  return affordable;
}

}  // namespace tg
