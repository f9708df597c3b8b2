#pragma once

#include <cstdint>

namespace bw {

class Simulation;

struct MonkeyPlay {
  int frames = 0;
  // Each counts only what happened on the field on which the play began.
  int moves = 0;
  int reports = 0;
};

// A player who presses without looking, one thing a frame on the level on the screen: taps on cells, drags to
// a neighbouring cell, and presses of the boosters. It stops early when that level's field has gone. The
// same seed on the same field gives the same play. Throws when no level is being played.
MonkeyPlay PlayMonkey(Simulation& game, int frames, uint64_t seed);

}  // namespace bw
