// What happens alike when a market gate or a truck takes the fruit in.
#pragma once

namespace tg {

class SceneObject;
class SoundEffect;

// Hides the run's displays, silences its loops, plays the sound if there is one, and tells the
// body.
void TakeBodyIn(SceneObject& body, const SoundEffect* sound);

}  // namespace tg
