// One picked fruit: its kind, and the value and health that its tree gave it. Copy it freely.
#pragma once

#include <optional>
#include <string>

#include "game/profile/fruit/fruit_definition.h"

namespace tg {

class SaveChunk;

class Fruit {
 public:
  Fruit(const FruitDefinition* definition, std::string creationDateTime)
      : m_Definition(definition), m_CreationDateTime(std::move(creationDateTime)) {}

  const FruitDefinition* GetDefinition() const { return m_Definition; }
  std::string GetFruitName() const { return m_Definition->GetDisplayName(); }
  float GetFruitHealthMultiplier() const { return fruitHealthMultiplier; }
  void SetFruitHealthMultiplier(float multiplier) { fruitHealthMultiplier = multiplier; }

  void SetValue(double value) { m_Value = value; }
  double GetValue(bool modifyByFruitLevel) const;
  // The share of the value that comes from the tree, and the rest: rarity and level.
  double GetTreeValue() const { return m_Value / m_Definition->GetValueMultiplier(); }
  double GetBonusValue() const { return GetValue(true) - GetTreeValue(); }
  double GetCompostValue() const { return m_Value * m_Definition->GetCompostValueMultiplier(); }

  std::optional<SaveChunk> GetSavableChunk() const;
  bool LoadFromChunk(const SaveChunk& saveChunk);

 private:
  const FruitDefinition* m_Definition;
  std::string m_CreationDateTime;
  double m_Value = 0;
  float fruitHealthMultiplier = 1;
};

}  // namespace tg
