// The report's `menus`: the class of each open menu, from the bottom of the stack.
#include "game/ui/menus/ui_handler.h"
#include "playtest/playtest.h"

namespace tg {
namespace {

const PlaytestReport kMenus([](Json& state) {
  state["menus"] = Json::array();
  for (const Menu* menu : UIHandler::OpenMenus()) state["menus"].push_back(TypeName(typeid(*menu)));
});

}  // namespace
}  // namespace tg
