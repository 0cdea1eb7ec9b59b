/*
 * Adds the showcase's YAML as test content, instantiates its template and lets 2.05 seconds pass
 * on the playtest's clock.
 */
#include "support/showcase.h"

#include "engine/base/files.h"
#include "engine/scene/component.h"
#include "support/engine_test.h"

namespace tg {

void OpenShowcase() {
  // The program lies in build/<preset>.
  EngineTest::AddContent(
      ReadFile(ProgramFolder() + "/../../tests/support/showcase.yaml").value_or(""));
  Instantiate(Assets::Find<Template>("Showcase"));
  Playtest::Wait(2.05);
}

}  // namespace tg
