// The store's section for the offer that is on sale, with its countdown.
#pragma once

#include "engine/scene/component.h"
#include "engine/text/localization.h"
#include "game/services/limited_time_offer_profile.h"

namespace tg {

class Image;
class LocalizedText;
class PremiumStoreButton;
class Sprite;
class Text;

class OfferUIHeader : public Component {
 public:
  void FillContent(const LimitedTimeOfferInfo& offer);

  void Describe(Fields& fields) override;

 private:
  Ref<LocalizedText> headerText;
};

class OfferUIContent : public Component {
 public:
  static constexpr float REFRESH_RATE = 1;  // Real seconds.

  void FillContent(const LimitedTimeOfferInfo& offer);

  void Describe(Fields& fields) override;
  void OnFrame() override;

 private:
  Ref<LocalizedText> timeDisplayParams;
  Ref<Text> currencyGainDisplay;
  Ref<PremiumStoreButton> storeButton;

  std::optional<LimitedTimeOfferInfo> currentOffer;
  float timeOfLastUpdate = 0;
};

// How one type of offer is presented.
struct LimitedTimeOfferContent {
  LimitedTimeOfferType offerType = LimitedTimeOfferType::StarterPack;
  Term sectionHeaderLocalizationString;
  std::string sectionHeaderFormattingString;  // The secondary term.
  const Sprite* sectionHeaderSprite = nullptr;
  TemplateOf<OfferUIContent> storeContentTemplate;

  void Describe(Fields& fields);
};

class LimitedTimeOfferUI : public Component {
 public:
  // Shows the first offer that is available, or hides the section.
  void UpdateOffers();

  void Describe(Fields& fields) override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void ShowSection(bool shown);
  void ShowOffer(const LimitedTimeOfferInfo& offer);

  Ref<SceneObject> sectionHeaderRoot;
  Ref<LocalizedText> sectionHeaderTitleText;
  Ref<Image> sectionHeaderTitleImage;
  Ref<SceneObject> contentRoot;
  Ref<SceneObject> offerSpawnLocation;
  Ref<SceneObject> frame;
  std::vector<LimitedTimeOfferContent> limitedTimeOfferContents;

  std::vector<Ref<SceneObject>> spawnedObjects;
};

}  // namespace tg
