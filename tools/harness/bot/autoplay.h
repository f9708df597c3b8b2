#pragma once

#include <limits>

namespace bw {

class Bot;
class Simulation;

enum class PlayEnd {
  // The level goes on.
  Paused,
  Won,
  // The moves have run out, or an explosive or a snail asks for its bribe.
  Beaten,
  // The field rests without a move, and no shuffle has helped.
  DeadEnd,
  // The field never came to rest, or would not take a matching swap.
  Locked,
  // The level's scene has gone, to a load that was under way when play began.
  Left,
};

// Lets the bot play the level on the screen through real input, until it has made that many moves or can
// play no more. Returns as the field comes to rest: Settle afterwards for the final bonus and the window.
// Throws std::runtime_error when no level is being played.
PlayEnd Autoplay(Simulation& game, Bot& bot, int moves = std::numeric_limits<int>::max());

}  // namespace bw
