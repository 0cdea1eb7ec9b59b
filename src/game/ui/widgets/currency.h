// The three currencies behind one set of operations, and the buttons that ask a price in them.
#pragma once

#include <initializer_list>
#include <string>

namespace tg {

class Button;
class Text;

enum class Currency { Money, Scrap, Premium };

double AmountHeld(Currency currency);
inline bool CanAfford(Currency currency, double price) { return AmountHeld(currency) >= price; }

// Scrap and premium are cut to whole numbers.
std::string FormatAmount(Currency currency, double amount);
std::string FormatAmountWithoutIcon(Currency currency, double amount);
// In red while the player cannot afford it.
std::string FormatPrice(Currency currency, double price);

// Both are cheap enough for every frame, and pass over what is null.
// Makes the button interactable or not, and clears or greys its labels to match.
void SetButtonAvailable(Button* button, bool available, std::initializer_list<Text*> labels = {});
// The same by what the player holds, and writes the price. True if the player can afford it.
bool ShowPrice(Button* button, Text* title, Text* priceText, Currency currency, double price);

}  // namespace tg
