// `show NAME` puts a copy of a template into the scene, to look at it by itself.
#include "engine/scene/component.h"
#include "playtest/playtest.h"

namespace tg {
namespace {

const PlaytestCommand kShow("show", [](Arguments& arguments, Json&) {
  const std::string name = arguments.Rest();
  const auto* source = Assets::Find<Template>(name);
  if (!source) throw CommandError("no template '" + name + "'");
  Instantiate(source);
});

}  // namespace
}  // namespace tg
