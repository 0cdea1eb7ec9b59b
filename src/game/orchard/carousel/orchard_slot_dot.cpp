/*
 * Swaps a dot's sprite, eases its size toward a target each frame and tints it by whether the tree
 * in the slot of the same index is full.
 */
#include "game/orchard/carousel/orchard_slot_dot.h"

#include "engine/text/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "game/orchard/fruit_tree.h"
#include "game/profile/player_profile_handler.h"
#include "game/ui/widgets/easing.h"

namespace tg {

REGISTER_COMPONENT(OrchardSlotDot);

void OrchardSlotDot::Describe(Fields& fields) {
  REQUIRED_FIELD(image);
  REQUIRED_FIELD(layoutElement);
  REQUIRED_FIELD(filled);
  REQUIRED_FIELD(hollow);
  REQUIRED_FIELD(plus);
  FIELD(normalColor);
  FIELD(fullTreeColor);
  FIELD(lerpSpeed);
  FIELD(bigSize);
}

void OrchardSlotDot::Show(const Sprite* sprite, float growth) {
  // Taken once, before the first size change, so that repeated calls don't add growth on growth: a
  // rest of 10 with growth 6 aims at 16 each time.
  if (!restSize) restSize = layoutElement->MinSize();
  layoutElement->SetMinSize(*restSize);
  targetSize = *restSize + growth;
  image->SetSprite(sprite);
}

void OrchardSlotDot::OnFrame() {
  const Vector2 size = layoutElement->MinSize();
  const Vector2 gap = glm::abs(targetSize - size);
  if (restSize && std::min(gap.x, gap.y) > 1) {
    layoutElement->SetMinSize(EaseToward(size, targetSize, lerpSpeed));
  }

  const auto slots = PlayerProfileHandler::GetPlayerProfile_TreeSlotsWithSpecial();
  const int slot = Object()->SiblingIndex();
  // A dot past the last slot keeps its colour.
  if (slot >= std::ssize(slots)) return;
  image->SetColor(slots[slot] && slots[slot]->IsTreeFull() ? fullTreeColor : normalColor);
}

}  // namespace tg
