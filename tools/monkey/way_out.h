// The proof that no screen is a trap, made by touches alone: not even the back key is used.
#pragma once

namespace tg {

class RandomStream;
class Session;

// From wherever the game is, finishes any lesson, reaches the main menu, picks a fruit and rolls
// it. Throws a Fault if a patient player could not.
void ProveWayOut(Session& session, RandomStream& random);

}  // namespace tg
