#pragma once

#include <string>

#include "base/json.h"
#include "field/item_coords.h"

// Starts levels in a simulation and works their field through real input. Whatever cannot be done throws
// std::runtime_error.
namespace bw {

class FieldController;
class Simulation;
class TaskController;
struct SeasonLevel;

// Each of these loads the game first if it has to, and returns in the frame in which the field has been
// built. The number is the one that players see, from 1.
void StartLevel(Simulation& game, int number);
// A level of one's own is played far along the map, where every booster is allowed and nothing is taught.
void StartLevel(Simulation& game, const SeasonLevel& level);
// The same, in the place of the level with that number.
void StartLevelAs(Simulation& game, const SeasonLevel& level, int number);
// The first level of a season file.
void StartLevelFile(Simulation& game, const std::string& path);

FieldController& RequireField();
// Nothing will happen on the field until the player does something, or there is no field.
bool IsFieldAtRest();

// A drag from one cell to the other, which takes one frame.
void SwapCells(Simulation& game, ItemCoords from, ItemCoords to);
void TapCell(Simulation& game, ItemCoords cell);

// The moves, score, goals, lock and cells of the level on the screen.
Json FieldState();
// What is left of each goal, by its TaskType's name.
Json GoalsLeft(const TaskController& tasks);

}  // namespace bw
