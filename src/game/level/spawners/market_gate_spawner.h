// Builds a market chunk's gate, once, and opens it again for every placement of the chunk.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class MarketEntryPoint;

class MarketGateSpawnConfig : public Asset {
 public:
  // One of them, at random.
  TemplateOf<MarketEntryPoint> GetMarketGateTemplate() const;
  void Describe(Fields& fields) override;

 private:
  std::vector<TemplateOf<MarketEntryPoint>> marketGateTemplates;
};

class MarketGateSpawner : public Component {
 public:
  // Where a fruit that is not sold rolls on from.
  Vector3 GetExitPoint() const { return Object()->Position() + exitPoint; }
  void SetExitPoint(const Vector3& value) { exitPoint = value - Object()->Position(); }

  void Describe(Fields& fields) override;
  void OnStart() override;
  void OnEnabled() override;

 private:
  const MarketGateSpawnConfig* spawnConfig = nullptr;
  Vector3 exitPoint{0};
  Ref<MarketEntryPoint> gate;
};

}  // namespace tg
