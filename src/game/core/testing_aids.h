// Aids for trying out the engine by hand. The game uses none of them.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class BiomeDefinition;

// One value of each kind, for trying out a serialiser.
struct TestClass {
  std::string text;
  Ref<SceneObject> object;
  std::string identifier;
  Vector3 position;
  Color color;
  std::array<int, 3> numbers{};
};

// Does nothing: the least that a component can be.
class TestCompression : public Component {};

// For watching memory: it loads a biome, lets go of it, and closes every bundle.
class SaveTestingComponent : public Component {
 public:
  void Describe(Fields& fields) override { REQUIRED_FIELD(biomeReference); }
  void OnStart() override { StartRoutine(LoadAndUnload()); }

 private:
  Routine LoadAndUnload();

  std::string biomeReference;
  const BiomeDefinition* biome = nullptr;
};

}  // namespace tg
