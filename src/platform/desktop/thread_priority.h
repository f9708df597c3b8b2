#pragma once

namespace bw {

// Puts the calling thread behind the game's own. A thread that writes in the background is woken by the
// frame that saves, and when every core is busy the system runs it on that frame's core, where it would take
// the core from the frame for the whole write. Behind the game, it takes what the frame leaves.
void GiveWayToTheGame();

}  // namespace bw
