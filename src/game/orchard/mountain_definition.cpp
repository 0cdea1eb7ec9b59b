/*
 * Registers the three mountain asset types and lists their authored fields; the getters that read
 * them are in the header.
 */
#include "game/orchard/mountain_definition.h"

#include "game/orchard/fruit_tree_definition.h"

namespace tg {

REGISTER_ASSET(TreeStoreTierDefinition);
REGISTER_ASSET(TreeStoreTierListDefinition);
REGISTER_ASSET(MountainDefinition);

void TreeStoreTierDefinition::Describe(Fields& fields) {
  FIELD(scrapUnlockPrice);
  FIELD(foreground);
  FIELD(background);
  FIELD(fontColor);
  FIELD(headerPatternOffset);
  FIELD(trees);
}

void TreeStoreTierListDefinition::Describe(Fields& fields) { FIELD(treeStoreTierList); }

void MountainDefinition::Describe(Fields& fields) {
  // A mountain without a list falls back to an empty one in GetTreeStoreTierList.
  FIELD(treeStoreTierList);
  FIELD(treeSlotCapacityAndPrice);
}

}  // namespace tg
