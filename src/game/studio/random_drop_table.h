// An authored table of assets with relative weights, from which one is drawn at random.
#pragma once

#include <vector>

#include "engine/assets/fields.h"

namespace tg {

inline namespace KelRandomDrop {

// Names the kind of asset with which content may fill a table.
struct RandomDropTableTypeRestrictionAttribute {
  AssetFilter type;
};

class RandomDropTable {
 public:
  struct ObjectEntry {
    const Asset* dropObject = nullptr;
    float probability = 0;
  };

  RandomDropTable();
  explicit RandomDropTable(RandomDropTableTypeRestrictionAttribute restriction)
      : typeRestriction(restriction.type) {}

  // The odds lean toward the heavier entries but are not proportional to the weights.
  const Asset* GetRandomDrop() const;
  std::vector<const Asset*> GetDropObjects() const;
  int GetCount() const { return static_cast<int>(objectList.size()); }
  float GetProbabilityTotal() const;

  float GetProbabilityAtIndex(int index) const { return objectList.at(index).probability; }
  void SetProbabilityAtIndex(int index, float value) { objectList.at(index).probability = value; }
  const Asset* GetObjectAtIndex(int index) const { return objectList.at(index).dropObject; }
  void SetObjectAtIndex(int index, const Asset* newObject) {
    objectList.at(index).dropObject = newObject;
  }
  void AddEntry() { objectList.emplace_back(); }
  void RemoveEntry();
  AssetFilter GetTypeRestriction() const { return typeRestriction; }
  void SetTypeRestriction(AssetFilter type) { typeRestriction = type; }

 private:
  std::vector<ObjectEntry> objectList;
  AssetFilter typeRestriction;
};

}  // namespace KelRandomDrop

// Written as a map from asset name to weight.
void ReadValue(Fields& fields, const Node& node, RandomDropTable& table);

}  // namespace tg
