/*
 * Draws assets at random from a weighted list and fills that list from authored content. Reading
 * adds one entry per map item, with the asset looked up under the table's type restriction.
 */
#include "game/studio/random_drop_table.h"

#include "engine/base/random.h"

namespace tg {

RandomDropTable::RandomDropTable()
    : typeRestriction{&typeid(Asset), [](const Asset&) { return true; }} {}

const Asset* RandomDropTable::GetRandomDrop() const {
  const float total = GetProbabilityTotal();
  float roll = Random().Range(0.f, total);
  const int count = GetCount();
  if (count == 0) return nullptr;
  int index = Random().Range(0, count);
  // A random entry is accepted once the roll is no more than its weight; otherwise another is
  // drawn and the roll drops by the average weight. With weights 1 and 3 the step is 2: a roll of
  // 3.5 rejects the first entry, falls to 1.5 and then accepts the second. If the total is zero,
  // the first draw stands.
  while (total > 0 && roll > objectList[index].probability) {
    index = Random().Range(0, count);
    roll -= total / static_cast<float>(count);
  }
  return objectList[index].dropObject;
}

std::vector<const Asset*> RandomDropTable::GetDropObjects() const {
  std::vector<const Asset*> objects;
  for (const ObjectEntry& entry : objectList) {
    if (entry.dropObject) objects.push_back(entry.dropObject);
  }
  return objects;
}

float RandomDropTable::GetProbabilityTotal() const {
  float total = 0;
  for (const ObjectEntry& entry : objectList) total += entry.probability;
  return total;
}

void RandomDropTable::RemoveEntry() {
  if (!objectList.empty()) objectList.pop_back();
}

void ReadValue(Fields& fields, const Node& node, RandomDropTable& table) {
  if (!node.IsMap()) return Fields::Error(node, "needs a map from asset name to weight");
  for (const Node& item : node.items) {
    float weight = 0;
    ReadValue(fields, item, weight);
    // The item's key is the asset's name and its value the weight, so a copy with the key as its
    // text is what gets looked up.
    Node name = item;
    name.text = item.key;
    table.AddEntry();
    table.SetObjectAtIndex(table.GetCount() - 1, ReadAsset(name, table.GetTypeRestriction()));
    table.SetProbabilityAtIndex(table.GetCount() - 1, weight);
  }
}

}  // namespace tg
