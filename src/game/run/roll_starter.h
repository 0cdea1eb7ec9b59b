// Sends a fruit from the main menu into a run, by way of the cannon.
#pragma once

#include "engine/scene/singleton.h"

namespace tg {

class Fruit;

class RollStarter : public Component, public Singleton<RollStarter> {
 public:
  static void RollFruit(const Fruit& fruit);
  static void RollFruitInTutorial(const Fruit& fruit);

  void Describe(Fields& fields) override;
  void OnCreated() override { instance = this; }

 private:
  static bool InstanceCheck();
  void RollFruitLocal(const Fruit& fruit);
  void RollFruitInTutorialLocal(const Fruit& fruit);
  void Launch(const Fruit& fruit, void (*progress)());
  static void ProgressToRollScene();
  static void ProgressToTutorialScene();

  std::vector<Ref<SceneObject>> objectsToActivate;
};

}  // namespace tg
