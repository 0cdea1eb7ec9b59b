/*
 * Taps a row of three toggles and checks which are on, marked x, and which indices the group
 * announces; taps at 0.1, 0.5 and 0.9 of the width are aimed at A, B and C.
 */
#include "game/studio/kel_toggle_group.h"

#include "engine/ui/widgets.h"
#include "support/engine_test.h"

namespace tg {
namespace {

using testing::ElementsAre;
using KelToggleGroupTest = EngineTest;

TEST_F(KelToggleGroupTest, ExactlyOneStaysChosenAndOnlyNewChoicesAreAnnounced) {
  auto* group = Spawn(R"({Canvas: {}, Row: {}, KelToggleGroup: {toggles: [A, B, C]},
    children: [{for: n, in: [A, B, C], name: $n, RectTransform: {size: 360}, Toggle: {}}]})")
                    ->GetComponent<KelToggleGroup>();
  std::vector<int> heard;
  group->OnSelectedIndexChanged.Add(group, [&](int index) { heard.push_back(index); });
  const auto states = [&] {
    std::string text;
    for (const Toggle* toggle : group->toggles) text += toggle->IsOn() ? 'x' : '-';
    return text;
  };
  RunFrames(1);
  // A is on from the start, so the first tap announces nothing, and neither does the repeat at
  // 0.9; heard ends as 2, 0.
  const std::pair<std::string, std::string> taps[] = {
      {"0.1", "x--"}, {"0.9", "--x"}, {"0.9", "--x"}, {"0.1", "x--"}};
  for (const auto& [x, expected] : taps) {
    Do("tap " + x + " 0.5");
    EXPECT_EQ(states(), expected);
  }
  group->SetActiveToggleIndex(3);
  EXPECT_THAT(TakeErrors(), ElementsAre("Invalid Toggle Index"));
  // With all toggles off, the tap that follows neither turns one on nor adds to heard.
  group->SetAllTogglesOff();
  Do("tap 0.5 0.5");
  EXPECT_EQ(states(), "---");
  EXPECT_THAT(heard, ElementsAre(2, 0));
}

}  // namespace
}  // namespace tg
