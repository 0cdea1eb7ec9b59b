/*
 * Picks the first available offer that still has time left, builds one entry for it from a
 * template matched by offer type, and keeps its countdown fresh. LimitedTimeOfferUI owns the
 * spawned entry and rebuilds it when enabled or when an offer is claimed. The entry refreshes
 * itself from OnFrame, and once its time is up it calls back to its parent section, which destroys
 * it and looks for the next offer. Both sides use the same time test, which keeps that handover
 * from going round in circles.
 */
#include "game/services/store/limited_time_offer_ui.h"

#include "engine/text/localized_text.h"
#include "engine/text/sprite.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "game/core/string_utilities.h"
#include "game/profile/player_profile_handler.h"
#include "game/services/iap_handler.h"
#include "game/services/store/premium_store_button.h"

namespace tg {
namespace {

LimitedTimeOfferProfile& Offers() { return PlayerProfileHandler::GetLimitedTimeOfferProfile(); }

// Less than one whole millisecond counts as over. The choice of an offer and its expiry both
// depend on this limit, so they must change together.
bool HasTimeLeft(const LimitedTimeOfferInfo& offer) {
  return Offers().GetTimeLeftOnOffer(offer) >= std::chrono::milliseconds(1);
}

std::string ClockPrefix(LimitedTimeOfferType type) {
  const std::string icon = type == LimitedTimeOfferType::ScrapBundle
                               ? StringUtilities::RICHTEXT_OFFERTIMEICON_SCRAP
                               : StringUtilities::RICHTEXT_OFFERTIMEICON;
  return icon + StringUtilities::RICHTEXT_ICONLEADINGGAP;
}

// Puts the special effect first and then the payouts on a single line, skipping empty parts. An
// effect X with one payout A gives "+ X + A"; without the effect it is "+ A".
std::string GainText(IAPProductTypes product) {
  std::string text;
  const auto add = [&](const std::string& gain) {
    if (!gain.empty()) text += (text.empty() ? "+ " : " + ") + gain;
  };
  add(IAPHandler::GetProductSpecialEffectString(product));
  for (const std::string& payout : PayoutsOf(product)) add(payout);
  return text;
}

}  // namespace

void OfferUIHeader::Describe(Fields& fields) { REQUIRED_FIELD(headerText); }

void OfferUIHeader::FillContent(const LimitedTimeOfferInfo& offer) {
  // The enumerator's name is part of the localization key, so renaming a product also changes the
  // term looked up here.
  headerText->SetTerm("Store/" + EnumName(offer.product));
}

void OfferUIContent::Describe(Fields& fields) {
  REQUIRED_FIELD(timeDisplayParams);
  REQUIRED_FIELD(currencyGainDisplay);
  REQUIRED_FIELD(storeButton);
}

void OfferUIContent::FillContent(const LimitedTimeOfferInfo& offer) {
  currentOffer = offer;
  timeOfLastUpdate = Time::RealNow();
  auto* section = Object()->GetComponentInParent<LimitedTimeOfferUI>();
  // UpdateOffers destroys the object this component sits on, so nothing of this entry may be
  // touched after the call. Without a parent section the entry simply goes on showing the time.
  if (section && !HasTimeLeft(offer)) return section->UpdateOffers();

  timeDisplayParams->SetPrefix(ClockPrefix(offer.offerType));
  timeDisplayParams->SetParameter(
      "TIME", StringUtilities::GetShortenedTimeString(Offers().GetTimeLeftOnOffer(offer)));
  currencyGainDisplay->SetText(GainText(offer.product));
  storeButton->ChangeProductType(offer.product);
}

void OfferUIContent::OnFrame() {
  // Nothing happens until a first fill has set currentOffer. Each refill resets timeOfLastUpdate,
  // so the text changes about once a second, not every frame.
  if (currentOffer && Time::RealNow() - timeOfLastUpdate > REFRESH_RATE) FillContent(*currentOffer);
}

void LimitedTimeOfferContent::Describe(Fields& fields) {
  REQUIRED_FIELD(offerType);
  REQUIRED_FIELD(sectionHeaderLocalizationString);
  FIELD(sectionHeaderFormattingString);
  REQUIRED_FIELD(sectionHeaderSprite);
  REQUIRED_FIELD(storeContentTemplate);
}

void LimitedTimeOfferUI::Describe(Fields& fields) {
  REQUIRED_FIELD(sectionHeaderRoot);
  REQUIRED_FIELD(sectionHeaderTitleText);
  REQUIRED_FIELD(sectionHeaderTitleImage);
  REQUIRED_FIELD(contentRoot);
  REQUIRED_FIELD(offerSpawnLocation);
  FIELD(frame);
  FIELD(limitedTimeOfferContents);
}

void LimitedTimeOfferUI::OnEnabled() {
  UpdateOffers();
  Offers().OnOfferClaimed.Add(this, &LimitedTimeOfferUI::UpdateOffers);
}

void LimitedTimeOfferUI::OnDisabled() { Offers().OnOfferClaimed.RemoveAll(this); }

void LimitedTimeOfferUI::UpdateOffers() {
  std::ranges::reverse(spawnedObjects);
  for (SceneObject* entry : spawnedObjects) {
    if (entry) entry->Destroy();
  }
  spawnedObjects.clear();
  // Hiding comes first, so the section stays hidden both when no offer qualifies and when
  // ShowOffer finds no content for its type.
  ShowSection(false);

  // An offer in its last millisecond would ask to be replaced by itself, without end.
  const std::vector<LimitedTimeOfferInfo> offers = Offers().GetAvailableOffers();
  if (const auto first = std::ranges::find_if(offers, HasTimeLeft); first != offers.end())
    ShowOffer(*first);
}

void LimitedTimeOfferUI::ShowSection(bool shown) {
  sectionHeaderRoot->SetActive(shown);
  contentRoot->SetActive(shown);
}

void LimitedTimeOfferUI::ShowOffer(const LimitedTimeOfferInfo& offer) {
  const auto content = std::ranges::find(limitedTimeOfferContents, offer.offerType,
                                         &LimitedTimeOfferContent::offerType);
  if (content == limitedTimeOfferContents.end()) {
    return LogError("No Limited Time Content for {}", EnumName(offer.offerType));
  }
  ShowSection(true);
  sectionHeaderTitleImage->SetSprite(content->sectionHeaderSprite);
  sectionHeaderTitleText->SetTerm(content->sectionHeaderLocalizationString,
                                  content->sectionHeaderFormattingString);

  OfferUIContent* entry = Instantiate(content->storeContentTemplate, offerSpawnLocation);
  // The entry is recorded before it is filled, because FillContent may find the offer just expired
  // and call UpdateOffers, which has to find this entry in order to remove it.
  spawnedObjects.push_back(entry->Object());
  if (auto* header = entry->GetComponent<OfferUIHeader>()) header->FillContent(offer);
  entry->FillContent(offer);
  // Moves the frame to the last place among its siblings; with four children that is index 3.
  if (frame) frame->SetSiblingIndex(frame->Parent()->ChildCount() - 1);
}

REGISTER_COMPONENT(OfferUIHeader);
REGISTER_COMPONENT(OfferUIContent);
REGISTER_COMPONENT(LimitedTimeOfferUI);

}  // namespace tg
