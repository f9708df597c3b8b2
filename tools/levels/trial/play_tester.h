#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "harness/bot/autoplay.h"
#include "harness/bot/bot.h"
#include "harness/simulation.h"

namespace bw {

struct SeasonLevel;

// How one play of a level went.
struct Play {
  struct Goal {
    int collected = 0;
    // The move that met it; 0 if none did.
    int metAt = 0;
  };

  static constexpr const char* DEAD_END = "no shuffle brings a move";

  bool IsWon() const { return end == PlayEnd::Won; }

  PlayEnd end = PlayEnd::Paused;
  int moves = 0;
  // Without the bonus for the moves that are left.
  int points = 0;
  int shuffles = 0;
  // In the level's order.
  std::vector<Goal> goals;
  // What must never happen in any play: a lock, a dead end, a logged error. Empty when all went well.
  std::string fault;
};

// Has the bot play levels in the real game, undrawn and with long frames. A level and a seed give the same
// play, whatever was played before. A process can have one tester at a time.
class PlayTester {
 public:
  PlayTester();

  Play Try(const SeasonLevel& level, uint64_t seed, Bot::Style style = Bot::Style::Aiming);
  // The level as the game itself loads it, with its tutorial if it has one.
  Play TryBuiltIn(int number, uint64_t seed);
  // Lets the last play's final bonus run out.
  int CountStars();

 private:
  void Rewind(uint64_t seed, int seasons);
  Play Finish(uint64_t seed, Bot::Style style);

  Simulation _game;
};

// Starts a level of the map or a side level, by the tool's numbering.
void StartBuiltInLevel(Simulation& game, int number);

}  // namespace bw
