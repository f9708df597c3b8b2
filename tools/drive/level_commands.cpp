/*
 * Registers the commands that open a level and play it, by single cells, by the bot or by the
 * monkey. The handlers parse coordinates and counts, then leave the play to the harness. Failures
 * are thrown, for the driver to put into its reply.
 */
#include <limits>
#include <stdexcept>

#include "base/text.h"
#include "drive/driver.h"
#include "harness/bot/autoplay.h"
#include "harness/bot/bot.h"
#include "harness/field_monkey.h"
#include "harness/level_control.h"
#include "harness/simulation.h"

namespace bw {
namespace {

// Reads two neighbouring words, so a second cell starts two further on: "swap 1 2 1 3" gives {1,
// 2} from index 0 and {1, 3} from index 2.
ItemCoords CellAt(const Arguments& arguments, size_t index) {
  return {arguments.Int(index), arguments.Int(index + 1)};
}

void OpenLevel(Simulation& game, const Arguments& arguments, Json&) {
  // Text that reads as a whole number is a level's number; everything else is handed on as a level
  // file, spaces included.
  if (const auto number = ParseInt(arguments.Rest())) return StartLevel(game, *number);
  StartLevelFile(game, arguments.Rest());
}

void LetBotPlay(Simulation& game, Bot& bot, int moves) {
  const PlayEnd end = Autoplay(game, bot, moves);
  // Only these two ends are failures. Running out of the allowed moves is not, and the game then
  // settles before the reply goes out.
  if (end == PlayEnd::Locked) throw std::runtime_error("The field takes no moves");
  if (end == PlayEnd::DeadEnd) throw std::runtime_error("No move is left on the field");
  game.Settle();
}

// monkey FRAMES [SEED]
void LetMonkeyPlay(Simulation& game, const Arguments& arguments, Json& reply) {
  const int frames = arguments.Int(0);
  if (frames < 0) throw std::runtime_error("monkey takes a number of frames");
  // A fixed default seed, so that leaving it out gives the same seed on every run.
  const int seed = arguments.Count() > 1 ? arguments.Int(1) : 1;
  const MonkeyPlay play = PlayMonkey(game, frames, static_cast<uint64_t>(seed));
  reply.Set("frames", play.frames);
  reply.Set("moves", play.moves);
  reply.Set("reports", play.reports);
}

}  // namespace

void AddLevelCommands(Driver& driver) {
  driver.Add("level", OpenLevel);
  driver.Add("swap", [](Simulation& game, const Arguments& arguments, Json&) {
    SwapCells(game, CellAt(arguments, 0), CellAt(arguments, 2));
  });
  // The bot lives inside the handler, so one bot serves every autoplay of this driver. Autoplay
  // takes it by a non-const reference, hence mutable. With no count given, the largest int stands
  // for no limit.
  driver.Add("autoplay", [bot = Bot()](Simulation& game, const Arguments& arguments, Json&) mutable {
    LetBotPlay(game, bot, arguments.Count() > 0 ? arguments.Int(0) : std::numeric_limits<int>::max());
  });
  driver.Add("cell", [](Simulation& game, const Arguments& arguments, Json&) {
    TapCell(game, CellAt(arguments, 0));
  });
  driver.Add("monkey", LetMonkeyPlay);
}

}  // namespace bw
