/*
 * Keeps at most one pending scene and swaps it in from the frame loop. Load only records the
 * request, and a second Load replaces the first. Advance marks the request ready and, unless it is
 * held, passes it to Activate, which clears the old objects, builds the new tree in the workshop
 * and then activates it.
 */
#include "engine/scene/scenes.h"

#include <malloc.h>

#include "engine/base/log.h"
#include "engine/scene/lifecycle.h"

namespace tg {
namespace {

std::string activeName;
const Scene* nextScene = nullptr;
bool isHeld = false;
bool isReady = false;

void Activate(const Scene& scene) {
  Lifecycle::DestroyTopLevel(Lifecycle::Kept::Spare);
  Scenes::OnActiveSceneLeft.Raise();
  activeName = scene.Name();
  LogInfo("Entering the scene {}.", activeName);
  Lifecycle::ActivateAtTopLevel(*BuildCopy(scene, Lifecycle::Workshop()));
  Scenes::OnActiveSceneChanged.Raise();
}

int CountBelow(const SceneObject& object) {
  int count = object.ChildCount();
  for (int i = 0; i < object.ChildCount(); ++i) count += CountBelow(*object.Child(i));
  return count;
}

}  // namespace

const std::string& Scenes::ActiveName() { return activeName; }

bool Scenes::Load(const std::string& name, bool holdActivation) {
  const Scene* scene = Assets::Find<Scene>(name);
  if (!scene) {
    LogError("There is no scene '{}'", name);
    return false;
  }
  nextScene = scene;
  isHeld = holdActivation;
  isReady = false;
  return true;
}

void Scenes::AllowActivation() { isHeld = false; }
bool Scenes::IsLoading() { return nextScene != nullptr; }
float Scenes::Progress() { return !nextScene ? 1 : isReady ? kReadyProgress : 0; }
void Scenes::ReleaseUnusedMemory() { malloc_trim(0); }
SceneObject* Scenes::Root() { return Lifecycle::Root(); }
int Scenes::ObjectCount() { return CountBelow(*Root()); }

void Scenes::Advance() {
  if (!nextScene) return;
  isReady = true;
  // The request is cleared before Activate runs, so a Load made from an event handler during the
  // change stays pending for the next Advance.
  if (!isHeld) Activate(*std::exchange(nextScene, nullptr));
}

}  // namespace tg
