// The question before the player's profile is deleted, and what follows a yes.
#pragma once

namespace tg {

class SceneObject;

// The prompt is drawn above the canvas that holds `asker`.
void AskToDeleteProfile(const SceneObject* asker);

}  // namespace tg
