/*
 * Holds one program-wide set of light, fog and sky values, which a scene's component overwrites
 * with its own on creation and puts back to the defaults on removal, beside a fixed set for studio
 * light.
 */
#include "engine/render/render_settings.h"

#include "engine/base/lasting.h"
#include "engine/scene/component.h"

namespace tg {
namespace {

// Gives a scene its render settings for as long as it lives.
class Lighting : public Component {
 public:
  void Describe(Fields& fields) override { settings.Describe(fields); }
  void OnCreated() override { RenderSettings::Current() = settings; }
  void OnRemoved() override { RenderSettings::Current() = {}; }

 private:
  RenderSettings settings;
};

}  // namespace

REGISTER_COMPONENT(Lighting);

void RenderSettings::Describe(Fields& fields) {
  FIELD(ambientSkyColor);
  FIELD(ambientEquatorColor);
  FIELD(ambientGroundColor);
  FIELD(sunColor);
  FIELD(toSun);
  FIELD(fogColor);
  FIELD(fogStart);
  FIELD(fogEnd);
  FIELD(skybox);
}

RenderSettings& RenderSettings::Current() {
  static Lasting<RenderSettings> current;
  return *current;
}

const RenderSettings& RenderSettings::Studio() {
  // Fog is measured from `fogStart`, so at a depth of 500 its share clamps to 0; doubling for
  // `fogEnd` keeps the length between them above zero.
  constexpr float kNever = 1e6f;
  static const RenderSettings studio{
      .toSun = {-0.5f, 0.65f, -0.57f}, .fogStart = kNever, .fogEnd = 2 * kNever, .skybox = {}};
  return studio;
}

}  // namespace tg
