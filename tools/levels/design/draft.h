#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "base/json.h"
#include "field/item_coords.h"
#include "levels/design/dice.h"
#include "levels/design/stencil.h"

namespace bw {

// What a recipe claims of a cell, so that later recipes keep off it. Combine them with |.
namespace Claim {
enum : unsigned {
  Top = 1 << 0,     // The chip's place, or whatever covers or rides it.
  Ground = 1 << 1,  // What lies under the chip.
  Stuck = 1 << 2,   // No chip moves here at the start.
  NoChip = 1 << 3,  // Nor can a match ever be made here.

  Cover = Top | Stuck,
  Fixture = Top | Ground | Stuck | NoChip,
};
}  // namespace Claim

// Thrown by a recipe that finds no room on the board.
struct Misfit {};

// One cell of a pattern.
struct Mark {
  // The thin parts of a pattern are one grade under the thick ones.
  int Grade(int thickest) const { return isThick || thickest == 1 ? thickest : thickest - 1; }

  ItemCoords cell;
  bool isThick = false;
};

// A level on the drawing board. Recipes ask it for patterns and spots, which are always their own mirror
// image, and write their entries into it in the words of the season format.
class Draft {
 public:
  using CellTest = std::function<bool(ItemCoords)>;

  // Recipes may count on this many of the first colours being in play.
  static constexpr int SURE_COLORS = 4;

  Draft(const Stencil& shape, std::span<const Stencil> patterns, Dice& designDice);

  int Cols() const { return _shape.Width(); }
  int Rows() const { return _shape.Height(); }
  ItemCoords Mirror(ItemCoords cell) const { return {Cols() - 1 - cell.I, cell.J}; }
  // The cell exists, and nobody has made any of these claims on it.
  bool IsClear(ItemCoords cell, unsigned claims = 0) const;
  bool IsAreaClear(ItemCoords corner, ItemCoords size, unsigned claims) const;
  // The cells from this one onwards in that direction, without it, that are clear of the claims.
  int CountClear(ItemCoords from, ItemCoords step, unsigned claims) const;
  int CountClear(unsigned claims) const;
  // The sides on which a match could be made.
  int OpenSides(ItemCoords cell) const;
  // A run of three can pass through the cell, once the covers are gone.
  bool IsMatchable(ItemCoords cell) const;

  // From low for the mildest level to high for the harshest, give or take.
  int Amount(int low, int high);
  // A pattern of that many cells that are clear of the claims. It may echo the one laid before it.
  std::vector<Mark> Pattern(unsigned claims, int fewest, int most, const CellTest& test = {});
  // That many cells, or one more to keep the symmetry, no closer together than `apart`.
  std::vector<ItemCoords> Spots(int count, unsigned claims, int apart, const CellTest& test = {});

  void Put(ItemCoords cell, unsigned claims, const Json& entries = Json::Object());
  void Set(const Json& settings) { _settings.Merge(settings); }
  // A goal whose count the calibration may change, with a first guess at how many a move brings in.
  void AskFor(const std::string& goal, float perMove);
  void AskForExactly(const std::string& goal, int count);
  // A goal that the cells add by themselves.
  void CountCellGoal() { ++_cellGoals; }
  int CountGoals() const { return _cellGoals + static_cast<int>(_goals.Size()); }

  const std::vector<std::string>& AdjustableGoals() const { return _adjustableGoals; }
  // The level without moves and stars.
  Json ToJson(int colorsInPlay) const;

  Dice& dice;
  // As players see it. Variants of a mechanic wait for their own place on the map.
  int levelNumber = 1;
  // From 0 to 100.
  int harshness = 50;
  // About how many moves the level should take.
  int length = 20;
  std::vector<std::string> colors;

 private:
  std::vector<Mark> TraceStencil();
  std::vector<Mark> TraceOutline();

  const Stencil& _shape;
  std::span<const Stencil> _patterns;
  CellGrid<unsigned> _claims;
  CellGrid<Json> _entries{Json::Object()};
  std::vector<Mark> _lastPattern;
  Json _settings = Json::Object();
  Json _goals = Json::Object();
  std::vector<std::string> _adjustableGoals;
  int _cellGoals = 0;
};

}  // namespace bw
