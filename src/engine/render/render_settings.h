// The light, fog and sky of the open scene, and the level of quality.
#pragma once

#include "engine/render/material.h"

namespace tg {

// A surface shows its colour times the ambient light from the way it faces, plus the sun in bands.
// Ambient and sun together should come to about 1.
struct RenderSettings {
  Color ambientSkyColor{0.74f, 0.76f, 0.86f, 1};
  Color ambientEquatorColor{0.72f, 0.7f, 0.8f, 1};
  Color ambientGroundColor{0.64f, 0.58f, 0.68f, 1};
  Color sunColor{0.32f, 0.29f, 0.16f, 1};
  Vector3 toSun{-0.45f, 0.75f, -0.5f};
  Color fogColor{0.8f, 0.92f, 1, 1};
  float fogStart = 70;  // metres in front of the camera
  float fogEnd = 260;
  Held<Material> skybox;  // none: the sky has the fog's colour

  void Describe(Fields& fields);

  // A scene sets them with a `Lighting` component, which has these same fields.
  static RenderSettings& Current();
  // Neutral daylight without fog, for models inside pages and for pictures.
  static const RenderSettings& Studio();
};

// Level 1 smooths edges where a graphics processor draws; level 0 does not, and leaves out small
// things in the distance sooner.
class QualitySettings {
 public:
  static int GetQualityLevel() { return level; }
  static void SetQualityLevel(int newLevel) { level = newLevel; }

 private:
  static inline int level = 1;
};

}  // namespace tg
