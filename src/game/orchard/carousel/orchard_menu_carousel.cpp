// The part of OrchardMenu that builds the cards and moves them.
#include "engine/ui/canvas.h"
#include "game/core/haptics_handler.h"
#include "game/orchard/carousel/layout_items.h"
#include "game/orchard/carousel/orchard_slot_dot.h"
#include "game/orchard/mountain_definition.h"
#include "game/orchard/orchard_menu.h"
#include "game/orchard/picking/tree_layout_item_3d.h"
#include "game/profile/player_profile_handler.h"
#include "game/ui/widgets/swipe_handler.h"

namespace tg {
namespace {

using Profile = PlayerProfileHandler;

// One reference width between cards, the distance at which OrchardCard::OnLateFrame has faded a
// neighbour out completely.
constexpr float layoutItemOffset = Canvas::kReferenceResolution.x;
constexpr Vector3 kTreeRootPosition{0, 300, 0};

bool CanBuySlotAt(int carouselIndex) {
  return OrchardMenu::ToTreeSlotIndex(carouselIndex) <
         Profile::GetPlayerProfile_Mountain()->GetTreeSlotCapacity();
}

}  // namespace

// The special tree, when there is one, takes card 0 and pushes the others along: card 3 is tree
// slot 2, and card 0 becomes -1.
int OrchardMenu::ToTreeSlotIndex(int carouselIndex) {
  return Profile::GetPlayerProfile_SpecialTreeSlot() ? carouselIndex - 1 : carouselIndex;
}

// Null both past the end and when the card is of another kind, so callers use it as a type test
// too. `i` must not be negative.
template <class Card>
Card* OrchardMenu::CardAt(int i) const {
  return i < std::ssize(layoutItems) ? ComponentOf<Card>(layoutItems[i]) : nullptr;
}

TreeLayoutItem* OrchardMenu::GetCurrentTreeLayoutItem() {
  return instance ? instance->CardAt<TreeLayoutItem>(instance->layoutItemsIndex) : nullptr;
}

// Compares the cards with the profile and lists the mismatches in ascending order, as
// CreateLayoutItems needs them. If the buy card was at 4 and its slot has just been bought, 4 now
// wants an empty-slot card and 5 a new buy card, if the mountain has room: {4, 5}.
std::vector<int> OrchardMenu::CheckWhichLayoutItemsNeedUpdating() const {
  // With no cards at all, CreateLayoutItems builds the whole row without a list.
  if (layoutItems.empty()) return {};
  const Slots slots = Profile::GetPlayerProfile_TreeSlotsWithSpecial();
  const int slotCount = static_cast<int>(slots.size());
  const auto isCurrent = [&](int i) {
    // Comes first because slots[slotCount] would be out of range.
    if (i == slotCount) return CardAt<BuySlotLayoutItem>(i) != nullptr;
    if (!slots[i]) return CardAt<BuyTreeLayoutItem>(i) != nullptr;
    const auto* card = CardAt<TreeLayoutItem>(i);
    return card && card->GetFruitTree() == slots[i];
  };
  std::vector<int> stale;
  for (int i = 0; i <= slotCount; ++i) {
    // A card already past the last slot is checked even if no more slots can be bought, so that a
    // leftover of the wrong kind is removed.
    const bool isWanted = i < slotCount || CanBuySlotAt(i) || i < std::ssize(layoutItems);
    if (isWanted && !isCurrent(i)) stale.push_back(i);
  }
  return stale;
}

void OrchardMenu::CreateLayoutItems(const std::vector<int>& indexesToUpdate) {
  GivePlayerTestDefaultsIfTheyDontHaveThem();
  const Slots slots = Profile::GetPlayerProfile_TreeSlotsWithSpecial();
  if (std::ssize(layoutItems) < layoutItemsIndex) {
    layoutItemsIndex = 0;
    DestroyLayoutItems();
  } else {
    // Each card is replaced in place. Ascending order matters, since an insertion at i needs the
    // cards before it to exist.
    for (const int i : indexesToUpdate) {
      RemoveLayoutItem(i);
      CreateLayoutItem(i, slots);
    }
  }
  if (layoutItems.empty()) {
    // Runs one past the slots, for the buy card.
    for (int i = 0; i <= std::ssize(slots); ++i) CreateLayoutItem(i, slots);
  }
  SortOrchardDots();
  if (const auto* card = CardAt<TreeLayoutItem>(layoutItemsIndex)) {
    chosenFruitTree = card->GetFruitTree();
  }
}

// InsertCard also creates the dot, so orchardSlotDots[i] may only be used after it.
void OrchardMenu::CreateLayoutItem(int i, const Slots& slots) {
  const int slotIndex = ToTreeSlotIndex(i);
  if (i >= std::ssize(slots)) {
    if (!CanBuySlotAt(i)) return;
    const int price = Profile::GetPlayerProfile_Mountain()->GetTreeSlotPriceAtIndex(slotIndex);
    InsertCard(buySlotLayoutItemTemplate, i)->SetCost(price, i);
    return orchardSlotDots[i]->SetPlus();
  }

  TreeLayoutItem3D* item3D = CreateItem3D(i);
  SlotLayoutItem* card = nullptr;
  // A tree without a definition gets the empty-slot card, as SetFruitTree would dereference the
  // definition.
  if (slots[i] && slots[i]->GetDefinition()) {
    TreeLayoutItem* treeCard = InsertCard(treeLayoutItemTemplate, i);
    treeCard->SetFruitTree(slots[i]);
    if (Profile::IsSpecialFruitTree(slots[i])) treeCard->DisableSwap();
    item3D->SetTree(slots[i]);
    card = treeCard;
  } else {
    card = InsertCard(buyTreeLayoutItemTemplate, i);
    item3D->SetOutline();
  }
  card->SetTreeSlotIndex(slotIndex);
  card->SetLayoutItem3D(item3D);
  i == layoutItemsIndex ? orchardSlotDots[i]->SetFilled() : orchardSlotDots[i]->SetHollow();
}

template <class Card>
Card* OrchardMenu::InsertCard(TemplateOf<Card> source, int i) {
  Card* card = Instantiate(source, layoutItemGroup);
  RectTransform& rect = *RectTransform::Of(card->Object());
  // Placed relative to the card now in view: with layoutItemsIndex 1, card 3 starts two widths to
  // the right.
  const float shift = layoutItemOffset * static_cast<float>(i - layoutItemsIndex);
  rect.SetAnchoredPosition(rect.AnchoredPosition() + Vector2(shift, 0));
  // Cards and dots are parallel lists, so both are inserted at the same index, which may be at
  // most the current size.
  layoutItems.insert(layoutItems.begin() + i, card->Object());
  orchardSlotDots.insert(orchardSlotDots.begin() + i,
                         Instantiate(orchardSlotDotTemplate, orchardSlotDotsLayoutGroup));
  return card;
}

TreeLayoutItem3D* OrchardMenu::CreateItem3D(int i) {
  // The root is made on first use and then shared by all 3D items, so that a swipe pulls them
  // together.
  if (!sceneMenuRoot) {
    sceneMenuRoot = SceneObject::Create("3D Tree Menu Root");
    sceneMenuRoot->SetPosition(kTreeRootPosition);
    if (swipeHandler) swipeHandler->SetSceneObjectToFollowSwipe(sceneMenuRoot);
  }
  // Placed within the root, which a swipe may have pulled aside just now.
  TreeLayoutItem3D* item = Instantiate(treeLayoutItem3DTemplate, sceneMenuRoot);
  item->Object()->SetLocalPosition(kRight * treeLayoutItem3DOffset *
                                   static_cast<float>(i - layoutItemsIndex));
  return item;
}

void OrchardMenu::RemoveLayoutItem(int i) {
  // The update list may name a card that doesn't exist yet, such as a new buy card.
  if (i >= std::ssize(layoutItems)) return;
  layoutItems[i]->Destroy();
  layoutItems.erase(layoutItems.begin() + i);
  orchardSlotDots[i]->Object()->Destroy();
  orchardSlotDots.erase(orchardSlotDots.begin() + i);
}

void OrchardMenu::DestroyLayoutItems() {
  while (!layoutItems.empty()) RemoveLayoutItem(0);
}

void OrchardMenu::LeftArrowButton() {
  if (CanMoveLeft()) Step(-1);
}

void OrchardMenu::RightArrowButton() {
  if (CanMoveRight()) Step(1);
}

// Moves the cards against the direction of travel: a step of 1 to the right slides them left. The
// callers check the range. The index has to change before UpdateDots and CardAt, which work from
// it, and the chosen tree becomes null on a card without one.
void OrchardMenu::Step(int direction) {
  HapticsHandler::Vibrate(HapticsHandler::VibrateType::LightImpact);
  MoveLayouts(-direction, 1);
  layoutItemsIndex += direction;
  UpdateDots();
  const auto* card = CardAt<TreeLayoutItem>(layoutItemsIndex);
  chosenFruitTree = card ? card->GetFruitTree() : nullptr;
}

void OrchardMenu::MoveLayouts(int direction, int slots) {
  for (const SceneObject* item : layoutItems) {
    auto* card = item->GetComponent<ILayoutItemMoveable>();
    if (direction < 0) card->MoveLeft(slots);
    if (direction > 0) card->MoveRight(slots);
  }
}

void OrchardMenu::UpdateDots() {
  for (int i = 0; i < std::ssize(orchardSlotDots); ++i) {
    // Tested before the plus, so the buy card's dot is filled while that card is in view.
    if (i == layoutItemsIndex) {
      orchardSlotDots[i]->SetFilled();
    } else if (CardAt<BuySlotLayoutItem>(i)) {
      orchardSlotDots[i]->SetPlus();
    } else {
      orchardSlotDots[i]->SetHollow();
    }
  }
}

// InsertCard puts a new dot in its place in the list but not among its siblings, so the display
// order is set from the list here.
void OrchardMenu::SortOrchardDots() {
  int index = 0;
  for (OrchardSlotDot* dot : orchardSlotDots) dot->Object()->SetSiblingIndex(index++);
}

}  // namespace tg
