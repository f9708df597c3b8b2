#pragma once

#include <vector>

#include <utility>
#include "base/ref.h"
#include "engine/routines/routine.h"
#include "field/item_coords.h"

namespace bw {

class BaseItem;
class Board;
class FieldController;
class FieldGenerator;
class MovingItem;
class TaskController;
struct SeasonLevel;
enum class ItemDataType;

// One creature's share of the field: its state, and what it does after each of the player's moves. Its turns
// are routines, listed in stage_sequence.cpp. A turn just does its work and ends; the sequence then lets the
// field fall and match, and input stays locked throughout. Items reach their stage by field.Stage<T>().
class FieldStage : public Tracked {
 public:
  explicit FieldStage(FieldController& field);
  virtual ~FieldStage() = default;

  // Once, when the field has been built and the goals are set.
  virtual void Init() {}
  // Before every fall, whatever has caused it. Cells emptied here are refilled.
  virtual void BeforeFall() {}

 protected:
  TaskController& Tasks() const;
  FieldGenerator& Generator() const;
  const SeasonLevel& Level() const;
  // The cells that have this entry in the level, row by row, with its grade. A faulty one is logged and left
  // out.
  std::vector<std::pair<ItemCoords, int>> GradesOf(ItemDataType entry) const;

  // Plans the move of an item's picture; the board and the item's Coords are the caller's to update.
  void AddMove(MovingItem& item, ItemCoords cell, float delay = 0) const;
  // Runs the planned moves together and ends when all have arrived, or at once when there are none.
  Routine RunMoves() const;
  // Hits the items as a supertile's line would, and ends when all have reported.
  Routine DestroyItems(std::vector<BaseItem*> items) const;

  FieldController& _field;
  Board& _board;
};

}  // namespace bw
