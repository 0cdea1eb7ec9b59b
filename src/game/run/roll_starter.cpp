/*
 * Launches a chosen fruit out of the menu scene: the static entry points find the scene's
 * instance, and Launch equips the fruit and plays the cannon. The scene change is handed to the
 * animation as a callback, which is the only difference between a normal run and the tutorial once
 * Launch is reached.
 */
#include "game/run/roll_starter.h"

#include "game/core/scene_handler.h"
#include "game/core/timescale_manager.h"
#include "game/orchard/orchard_menu.h"
#include "game/profile/fruit/fruit.h"
#include "game/progression/cannon/cannon_visuals.h"
#include "game/run/player_character.h"

namespace tg {

REGISTER_COMPONENT(RollStarter);

void RollStarter::RollFruit(const Fruit& fruit) {
  if (InstanceCheck()) instance->RollFruitLocal(fruit);
}

void RollStarter::RollFruitInTutorial(const Fruit& fruit) {
  if (InstanceCheck()) instance->RollFruitInTutorialLocal(fruit);
}

void RollStarter::Describe(Fields& fields) { FIELD(objectsToActivate); }

// Logs and returns false without an instance, so a roll request then does nothing.
bool RollStarter::InstanceCheck() {
  if (!instance) LogError("No Roll Starter set up in this scene!");
  return instance;
}

// The fruit may belong to the orchard screen, which lets go of it as it closes.
void RollStarter::RollFruitLocal(const Fruit& fruit) {
  const Fruit kept = fruit;
  OrchardMenu::CloseSceneOrchardMenu();
  Launch(kept, &ProgressToRollScene);
}

void RollStarter::RollFruitInTutorialLocal(const Fruit& fruit) {
  Launch(fruit, &ProgressToTutorialScene);
}

void RollStarter::Launch(const Fruit& fruit, void (*progress)()) {
  for (SceneObject* object : objectsToActivate) object->SetActive(true);
  // PlayerCharacter keeps its own copy in a static, which is how the fruit survives the coming
  // scene load.
  PlayerCharacter::EquipNewFruit(fruit);
  TimescaleManager::UnPause();
  CannonVisuals::PlayShootAnimation(progress);
}

void RollStarter::ProgressToRollScene() { SceneHandler::LoadScene(SceneHandler::Scenes::GAME); }

void RollStarter::ProgressToTutorialScene() {
  SceneHandler::LoadScene(SceneHandler::Scenes::TUTORIAL);
}

}  // namespace tg
