/*
 * Picks a gate template at random from the config and builds one gate as the spawner's child when
 * the spawner starts. From then on each enabling reopens that same gate instead of building
 * another.
 */
#include "game/level/spawners/market_gate_spawner.h"

#include "engine/base/random.h"
#include "game/run/pickups/market_entry_point.h"

namespace tg {

void MarketGateSpawnConfig::Describe(Fields& fields) { REQUIRED_FIELD(marketGateTemplates); }

TemplateOf<MarketEntryPoint> MarketGateSpawnConfig::GetMarketGateTemplate() const {
  // With nothing to draw from there is no valid index, so an empty template goes back.
  if (marketGateTemplates.empty()) return {};
  return marketGateTemplates[Random().Range(0, static_cast<int>(marketGateTemplates.size()))];
}

void MarketGateSpawner::Describe(Fields& fields) {
  REQUIRED_FIELD(spawnConfig);
  FIELD(exitPoint);
}

void MarketGateSpawner::OnStart() {
  gate = Instantiate(spawnConfig->GetMarketGateTemplate(), Object()->Position(),
                     Object()->Rotation(), Object());
  if (gate) gate->SetExitPoint(GetExitPoint());
}

// A chunk's behaviours are switched on each time it is placed.
void MarketGateSpawner::OnEnabled() {
  if (gate) gate->Reopen();
}

REGISTER_ASSET(MarketGateSpawnConfig);
REGISTER_COMPONENT(MarketGateSpawner);

}  // namespace tg
