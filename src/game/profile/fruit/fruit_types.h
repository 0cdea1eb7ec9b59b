// How fruit kinds are classified. Saves use the members' names, so never rename one.
#pragma once

namespace tg {

enum class FruitTypes {
  Apple,
  Avocado,
  Banana,
  Grapes,
  Watermelon,
  Orange,
  Strawberry,
  Pineapple,
  Kiwi,
  Pomegranate,
  Blueberry,
  Mango,
  Lemon,
  Cherry,
  Peach,
  Coconut,
  Tomato,
  Dragonfruit,
  Durian,
  Rambutan,
  Alien,
  Festive
};

enum class FruitRarity { Common, Rare, Epic, Legendary };

}  // namespace tg
