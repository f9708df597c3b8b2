#include "base/text.h"
#include "drive/driver.h"
#include "harness/level_control.h"

namespace bw {
namespace {

ItemCoords CellAt(const Arguments& arguments, size_t index) {
  return {arguments.Int(index), arguments.Int(index + 1)};
}

void OpenLevel(Simulation& game, const Arguments& arguments, Json&) {
  if (const auto number = ParseInt(arguments.Rest())) return StartLevel(game, *number);
  StartLevelFile(game, arguments.Rest());
}

}  // namespace

void AddLevelCommands(Driver& driver) {
  driver.Add("level", OpenLevel);
  driver.Add("swap", [](Simulation& game, const Arguments& arguments, Json&) {
    SwapCells(game, CellAt(arguments, 0), CellAt(arguments, 2));
  });
  driver.Add("cell", [](Simulation& game, const Arguments& arguments, Json&) {
    TapCell(game, CellAt(arguments, 0));
  });
}

}  // namespace bw
