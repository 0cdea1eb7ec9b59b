/*
 * Checks the stack of open menus, the back key, two-step prompts and the developer menu's typed
 * amounts. Small menus with a Base and a Sub page are opened through UIHandler, which keeps them
 * in order from bottom to top. The back key goes to whatever is foremost: a prompt first, then the
 * top menu's page, then that menu itself.
 */
#include "game/profile/player_profile_handler.h"
#include "game/ui/menus/two_step_system.h"
#include "game/ui/menus/ui_handler.h"
#include "support/engine_test.h"

namespace tg {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

// A page that swallows the first back request and lets later ones through: the exchange returns
// true once and leaves the flag false.
class StubbornStage : public MenuStage {
 public:
  bool OverrideGoBack() override { return std::exchange(refusesOnce, false); }
  bool refusesOnce = true;
};
// Needed because Open names the component in scene text instead of creating it in code.
REGISTER_COMPONENT(StubbornStage);

class MenusTest : public EngineTest {
 protected:
  MenusTest() { Spawn("use: Scene Handlers"); }

  static Menu* Open(const std::string& name) {
    Menu* menu = Spawn("{name: " + name + R"(, Menu: {firstStage: Base}, children: [
      {name: Base, active: false, MenuStage: {}}, {name: Sub, active: false, StubbornStage: {}}]})")
                     ->GetComponent<Menu>();
    UIHandler::OpenAndPush(menu);
    return menu;
  }
  static MenuStage& Page(Menu* menu, const char* name) {
    return *menu->Object()->Find(name)->GetComponent<MenuStage>();
  }
};

TEST_F(MenusTest, BackAsksThePageThenReturnsToTheBasePageThenClosesOnlyTheTopMenu) {
  Menu* below = Open("Below");
  Menu* top = Open("Top");
  UIHandler::OpenAndPush(top);
  EXPECT_THAT(Logged(), Contains("Top is already open!"));
  // A menu that is covered by another ignores CloseMenu, so the stack keeps both.
  below->CloseMenu();
  EXPECT_THAT(UIHandler::OpenMenus(), ElementsAre(below, top));

  // Pages are switched by hand here: Base is closed before Sub opens.
  Page(top, "Base").CloseMenuStage();
  Page(top, "Sub").OpenMenuStage();
  // Sub refuses this one, the next returns to Base, and only the third closes the menu, since Base
  // is its first stage.
  Do("back");
  EXPECT_FALSE(Page(top, "Base").IsOpen());
  Do("back");
  EXPECT_TRUE(Page(top, "Base").IsOpen());
  EXPECT_FALSE(Page(top, "Sub").IsOpen());
  Do("back");
  EXPECT_FALSE(top->IsOpen());
  EXPECT_TRUE(below->IsOpen());
  EXPECT_THAT(UIHandler::OpenMenus(), ElementsAre(below));
}

TEST_F(MenusTest, DestroyedMenusLeaveTheStackWhereverTheyLay) {
  Menu* below = Open("Below");
  Menu* top = Open("Top");
  below->Object()->Destroy();
  RunFrames(1);
  EXPECT_THAT(UIHandler::OpenMenus(), ElementsAre(top));
  // No frame is run here before the back key, so the key itself meets a menu that has just been
  // destroyed.
  top->Object()->Destroy();
  Do("back");
  EXPECT_FALSE(UIHandler::IsAMenuOpen());
}

TEST_F(MenusTest, APromptHoldsTheBackKeyAndIsAnsweredOnce) {
  Menu* menu = Open("Shop");
  std::string answers;
  // Both callbacks append to one string, which thus records the order and the number of answers.
  const auto ask = [&] {
    return TwoStepSystemHandler::OpenTwoStepPrompt_Purchase(
        "Verifications/ReplaceTree", {"Oak", "Elm"}, "Kit/OK", "+ 12", [&] { answers += "yes "; },
        [&] { answers += "no "; });
  };
  ask();
  Wait(0.5);
  EXPECT_THAT(Texts(), IsSupersetOf({"Dig up your Oak and plant the Elm?", "+ 12"}));
  // Back answers the prompt with "no" and goes no further, so the shop below stays open.
  Do("back");
  EXPECT_TRUE(menu->IsOpen());

  ask();
  Wait(0.5);
  Do("press Confirm");
  TwoStepSystem* prompt = ask();
  // The prompt is answered twice in a row and only the first answer counts. After that it no
  // longer holds the back key, which closes the shop.
  prompt->ConfirmButtonPressed();
  prompt->CancelButtonPressed();
  Do("back");
  EXPECT_EQ(answers, "no yes yes ");
  EXPECT_FALSE(menu->IsOpen());
}

TEST_F(MenusTest, TheDeveloperMenuIsOutOfReachAndGivesOnlyWholeTypedAmounts) {
  PlayerProfileHandler::InitializePlayerProfile();
  EXPECT_TRUE(Do("state")["controls"].empty());
  // 2.5 is not whole and 9999999999 is beyond a 32-bit int, whose maximum is 2147483647. Both must
  // give nothing, not a rounded or clipped amount.
  const std::pair<std::string, int> cases[] = {{"250", 250}, {"2.5", 0}, {"9999999999", 0}};
  for (const auto& [typed, gain] : cases) {
    const int before = PlayerProfileHandler::GetPlayerProfile_Scrap();
    SceneObject* menu = Spawn("{use: Developer Menu, UI_DeveloperOnlyObject: false}");
    Do("press Developer");
    Wait(0.5);
    Do("press Amount");
    Do("type " + typed);
    Do("press Give scrap");
    EXPECT_EQ(PlayerProfileHandler::GetPlayerProfile_Scrap() - before, gain) << typed;
    // Removed so that the next pass finds only its own menu's buttons by name.
    menu->Destroy();
  }
}

}  // namespace
}  // namespace tg
