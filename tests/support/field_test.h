#pragma once

#include <string>
#include <string_view>

#include "field/field_controller.h"
#include "field/items/tile.h"
#include "harness/level_control.h"
#include "level/task_controller.h"
#include "support/game_test.h"
#include "support/level_sketch.h"

namespace bw {

// A test of the field's rules: a sketched level in the real game, played through real input.
//
//   Start(R"(r r . r
//            . . . .)");
//   Swap({3, 0}, {2, 0});
//   EXPECT_EQ(Tasks().GetPoints(), 300);
//
// Stage the scene in red, green, blue and yellow. Purple, orange and white are filler: while the field moves,
// a filler chip that is about to match gets another filler colour, so that no chance cascade spoils the
// scene. Leave a patch of three by two filler chips somewhere, or the field shuffles for want of a move.
class FieldTest : public GameTest {
 protected:
  // May be called again, for the next case of a table.
  void Start(std::string_view grid) { Start(SketchLevel(grid)); }
  void Start(const SeasonLevel& level);

  // Each of these runs until the field rests or offers a bribe.
  void Swap(ItemCoords from, ItemCoords to);
  void Tap(ItemCoords cell);
  // Spends a move: paints three yellow chips into the four cells from this one rightwards, and matches them
  // in the first three.
  void PassMove(ItemCoords leftmost = {0, 0});
  // Straight through the field, with no button and no stock.
  void Pitchfork(ItemCoords cell);
  void Plow(ItemCoords cell);
  void Rest();

  FieldController& Field() const { return RequireField(); }
  TaskController& Tasks() const { return *Field().TaskController; }
  // Throws when the cell holds no tile.
  Tile& TileAt(ItemCoords cell) const;
  ItemType KindAt(ItemCoords cell) const;
  void Paint(ItemCoords cell, ItemType color) const;
  // One character a cell and a space between rows: r g b y, "." for filler, "*" for a flower, "#" for a hole
  // and "X" for any other item. Supertiles are in capitals.
  std::string Chips() const;
  // The grid is full, every item stands on its cell, and no tile is lost. Checked after every Rest.
  void ExpectSoundField() const;

  // Off, filler chips match like any others.
  bool calmFiller = true;

 private:
  void CalmFiller() const;
  void RunUntil(const std::function<bool()>& condition);
};

}  // namespace bw
