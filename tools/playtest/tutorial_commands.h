// For commands that take the game somewhere that the running tutorial does not lead.
#pragma once

namespace tg {

// Ends the running tutorial, if there is one, without completing it. Saving works again.
void AbandonTutorial();

}  // namespace tg
