// The page that a player meets on leaving the store empty-handed: a little currency for an ad.
#pragma once

#include "game/ui/menus/menu.h"

namespace tg {

class Button;
class PremiumStoreMenu;
class Text;
enum class Currency;

class MenuStagePremiumStoreAdOffer : public MenuStage {
 public:
  enum class Rewards { NotChosen, Scrap, Premium };

  static constexpr int PREMIUMREWARD = 3;
  static constexpr int SCRAPREWARD = 15;
  static constexpr char TEXTLEADER[] = "<sprite name=\"ad\"> | + ";

  // With nothing to offer it closes again at once.
  void OpenMenuStage() override;
  // Closes the whole store.
  void CloseMenuStage() override;

  void ButtonFreePremium() { WatchAdFor(Rewards::Premium); }
  void ButtonFreeScrap() { WatchAdFor(Rewards::Scrap); }
  void OnRewardedAdCompleted(bool success);

  void Describe(Fields& fields) override;
  void OnFrame() override;

 private:
  void WatchAdFor(Rewards reward);
  void GrantChosenReward();
  void PlayParticles(Currency currency, const Button& from) const;

  Ref<Button> scrapButton;
  Ref<Button> premiumButton;
  Ref<Text> scrapText;
  Ref<Text> premiumText;

  Ref<PremiumStoreMenu> menu;
  std::array<Ref<Button>, 2> adButtons;  // Scrap first.
  std::array<Ref<Text>, 2> adTexts;
  Rewards chosenReward = Rewards::NotChosen;
  bool hasOffered = false;
  bool canPlayAd = true;
};

}  // namespace tg
