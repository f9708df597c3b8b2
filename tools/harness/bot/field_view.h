#pragma once

#include "field/item_coords.h"
#include "level_data/figure_type.h"
#include "level_data/item_type.h"

namespace bw {

class FieldController;

// An item as a player sees it, and what hitting it is worth. One chip of a goal's colour is worth 1.
struct ItemView {
  // The colour in which it matches; Hole when it doesn't, or when a cover hides it.
  ItemType color = ItemType::Hole;
  // Simple unless it is a supertile that would fire.
  FigureType figure = FigureType::Simple;
  bool isMovable = false;
  bool endsLines = false;
  // A hit takes it away, and reaches the ground below.
  bool yields = false;

  // When it is matched or blasted.
  float hit = 0;
  // When a match is made beside it.
  float beside = 0;
  // For each cell that it comes down.
  float lowered = 0;
};

// All that the bot knows of a field: the picture on the screen, weighed against the goals that are left.
// Nothing in it comes from the generator or from under an opaque cover.
struct FieldView {
  CellGrid<ItemView> items;
  // What clearing the cell is worth, whatever lies in it: a slab or a bed, or stirring the chips near a
  // target.
  CellGrid<float> ground;
  // What a line supertile is worth while it waits to be used.
  float supertile = 0;
};

FieldView LookAt(const FieldController& field);

}  // namespace bw
