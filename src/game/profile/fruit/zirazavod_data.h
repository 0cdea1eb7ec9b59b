// The authored content of the collection book: a page per fruit type, listing its kinds.
#pragma once

#include "engine/assets/asset.h"
#include "game/profile/fruit/fruit_types.h"

namespace tg {

class Sprite;
struct Node;

struct FruitData {
  std::string localizationKey;
  std::string discoveryName;  // The asset name of the kind that discovers this entry.
  const Sprite* fruitSprite = nullptr;
};

// Written as the name of a fruit kind, which gives the term and the picture too.
void ReadValue(Fields& fields, const Node& node, FruitData& entry);

class FruitGroup : public Asset {
 public:
  // Pictures that content leaves out are the first entry's.
  void Describe(Fields& fields) override;

  FruitTypes GetFruitType() const { return fruitType; }
  void SetFruitType(FruitTypes type) { fruitType = type; }
  const std::vector<FruitData>& GetFruitInGroup() const { return fruitInGroup; }
  void SetFruitInGroup(std::vector<FruitData> fruit) { fruitInGroup = std::move(fruit); }
  const Sprite* GetIcon() const { return iconSprite; }
  const Sprite* GetHeroImage() const { return heroSprite; }

 private:
  FruitTypes fruitType = FruitTypes::Apple;
  const Sprite* heroSprite = nullptr;
  const Sprite* iconSprite = nullptr;
  std::vector<FruitData> fruitInGroup;
};

class ZirazavodData : public Asset {
 public:
  void Describe(Fields& fields) override;
  void OnLoaded(Fields& fields) override;

  int GetNumberOfFruitGroups() const { return static_cast<int>(fruitGroups.size()); }
  const FruitGroup* GetFruitGroup(FruitTypes type) const {
    return &fruitGroups.at(static_cast<size_t>(type));
  }
  // For authoring: makes the groups as many as the names, and gives those that it added.
  std::vector<FruitGroup*> CreateFruitGroupsIfNeeded(
      const std::vector<std::string>& fruitTypeNames);

 private:
  std::vector<FruitGroup> fruitGroups;
};

}  // namespace tg
