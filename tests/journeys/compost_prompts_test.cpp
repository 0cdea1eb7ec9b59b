// The prompts that compost a fruit away from the orchard: the coins fly from the button that was
// pressed, although the prompt was still popping in when it opened.
#include "engine/base/device.h"
#include "engine/effects/particle_system.h"
#include "game/ui/effects/currency_particles.h"
#include "support/menu_journey.h"

namespace tg {
namespace {

struct CompostPrompt {
  const char* name;
  std::vector<std::string> opening;
};

class CompostPromptTest : public MenuJourney, public testing::WithParamInterface<CompostPrompt> {};

TEST_P(CompostPromptTest, ItsCoinsFlyFromTheConfirmButton) {
  for (const std::string& command : GetParam().opening) Do(command);
  Play({"press Compost", "wait 0.6"});
  const Json confirm = FindControl(Do("state"), "Confirm");
  ASSERT_FALSE(confirm.is_null());
  Do("press Confirm");

  const CurrencyParticleSystem* effect = FindInScene<CurrencyParticleSystem>();
  ASSERT_NE(effect, nullptr);
  const Vector2 source =
      effect->Object()->GetComponentInChildren<ParticleSystem>()->Object()->Position();
  const Vector2 button =
      Vector2(confirm["x"].get<float>(), confirm["y"].get<float>()) * Screen::Size();
  EXPECT_LT(glm::distance(source, button), 0.02f * Screen::Width())
      << "from " << source.x / Screen::Width() << ", " << source.y / Screen::Height();
}

INSTANTIATE_TEST_SUITE_P(
    , CompostPromptTest,
    testing::Values(CompostPrompt{"PauseMenu", {"run 1 Apple", "autoplay 2", "back", "wait 0.6"}},
                    CompostPrompt{"DogHouse", {"dog-reward MysteryFruit", "press Dog", "wait 1"}}),
    [](const auto& prompt) { return prompt.param.name; });

}  // namespace
}  // namespace tg
