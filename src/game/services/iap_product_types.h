// The in-app products. The members' names are saved and are parts of terms, so they never change.
#pragma once

namespace tg {

enum class IAPProductTypes {
  CurrencyTeir1,
  CurrencyTeir2,
  CurrencyTeir3,
  CurrencyTeir4,
  CurrencyTeir5,
  CurrencyTeir6,
  StarterPack,
  ScrapTier1,
  ScrapTier2,
  ScrapTier3,
  ScrapBundle,
};

}  // namespace tg
