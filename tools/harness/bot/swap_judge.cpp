/*
 * Estimates what each possible swap on a FieldView would bring. JudgeSwaps makes every swap of
 * neighbours in its own copy of the view, has JudgeSwapped decide whether it would hold, and takes
 * it back. A Tally follows the destruction through matches, blasts and fired supertiles, adding up
 * the worths that the view carries. Only the first wave is counted: chips don't fall and no
 * cascades are foreseen.
 */
#include "harness/bot/swap_judge.h"

#include <optional>
#include <utility>

#include "harness/bot/field_view.h"

namespace bw {
namespace {

using namespace Direction;

constexpr int SHORTEST_RUN = 3;
// Against a line supertile.
constexpr float CROSS_WORTH = 1.6f;
constexpr float FLOWER_WORTH = 2.5f;
// Firing a supertile gives up this much of what keeping it is worth.
constexpr float THRIFT = 0.5f;

// In units of one line supertile, so callers multiply it by the view's supertile worth.
float RelativeWorth(FigureType figure) {
  if (figure == FigureType::Simple) return 0;
  return figure == FigureType::SuperLong ? FLOWER_WORTH : figure == FigureType::Cross ? CROSS_WORTH : 1;
}

// Leaves the starting cell itself out of the count. Colourless items match nothing, not even each
// other.
int CountAlike(const FieldView& view, ItemCoords from, ItemCoords step) {
  const ItemType color = view.items[from].color;
  int count = 0;
  if (color == ItemType::Hole) return count;
  for (ItemCoords cell = from + step; cell.IsValid() && view.items[cell].color == color; cell = cell + step)
    ++count;
  return count;
}

// The length of the run through the cell, or 0 when it is too short to match.
int RunLength(const FieldView& view, ItemCoords cell, ItemCoords axis) {
  const int length = CountAlike(view, cell, axis) + 1 + CountAlike(view, cell, axis * -1);
  return length >= SHORTEST_RUN ? length : 0;
}

// Adds up one destruction on a view in which the swap has been made.
class Tally {
 public:
  explicit Tally(const FieldView& view) : _view(view) {}

  float Worth() const { return _worth; }

  // Does nothing at a cell without a run, so both ends of a swap can be passed to it.
  void Match(ItemCoords cell) {
    const int across = RunLength(_view, cell, RIGHT);
    const int down = RunLength(_view, cell, DOWN);
    // Starts from the run's far left end: with two alike to its left, a chip in column 4 gives a
    // run from column 2.
    if (across) MatchRun(cell + LEFT * CountAlike(_view, cell, LEFT), RIGHT, across);
    if (down) MatchRun(cell + UP * CountAlike(_view, cell, UP), DOWN, down);
    const bool isCrossing = across && down;
    // The crossing cell lies in both runs and is counted once: 3 across and 3 down are 5 chips.
    // That makes a cross, while 5 in a straight line make a flower. With a supertile worth 3 these
    // add 4.8 and 7.5, and a straight 4 adds 3.
    const int chips = across + down - isCrossing;
    if (chips <= SHORTEST_RUN) return;
    const bool isFlower = chips >= (isCrossing ? 7 : 5);
    _worth += _view.supertile * (isFlower ? FLOWER_WORTH : isCrossing ? CROSS_WORTH : 1);
  }

  // A flower takes every chip of its partner's colour; two of them take all.
  void Bloom(ItemCoords flower, ItemCoords partner) {
    const ItemView& chosen = _view.items[partner];
    for (const ItemCoords cell : COLUMN_BY_COLUMN) {
      if (chosen.figure == FigureType::SuperLong || _view.items[cell].color == chosen.color) Hit(cell);
    }
    // The flower needs a hit of its own, as its colour may differ from the partner's. If the loop
    // has already hit it, this adds nothing.
    Hit(flower);
  }

  void Hit(ItemCoords cell) {
    // Counts each cell once, and also ends the recursion: two line supertiles in one row would
    // otherwise set each other off without end.
    if (std::exchange(_isHit[cell], true)) return;
    const ItemView& item = _view.items[cell];
    // Firing a cross when a supertile is worth 3 costs 0.5 * 3 * 1.6 = 2.4, so the blast has to
    // earn more than that.
    _worth += item.hit - THRIFT * _view.supertile * RelativeWorth(item.figure);
    if (item.yields) _worth += _view.ground[cell];
    // Once the item is gone, everything above it in the column is taken to come down one cell.
    for (int row = 0; item.yields && row < cell.J; ++row) _worth += _view.items[{cell.I, row}].lowered;

    if (item.figure == FigureType::LongHorizontal || item.figure == FigureType::Cross) Blast(cell, RIGHT);
    if (item.figure == FigureType::LongVertical || item.figure == FigureType::Cross) Blast(cell, DOWN);
  }

 private:
  void MatchRun(ItemCoords first, ItemCoords axis, int length) {
    for (int n = 0; n < length; ++n) {
      const ItemCoords cell = first + axis * n;
      Hit(cell);
      for (const ItemCoords step : {LEFT, RIGHT, UP, DOWN}) {
        const ItemCoords next = cell + step;
        // An item that touches several chips of the match is brushed only once.
        if (next.IsValid() && !std::exchange(_isBrushed[next], true)) _worth += _view.items[next].beside;
      }
    }
  }

  void Blast(ItemCoords center, ItemCoords axis) {
    for (const ItemCoords step : {axis, axis * -1}) {
      for (ItemCoords cell = center + step; cell.IsValid(); cell = cell + step) {
        Hit(cell);
        // Tested after the hit: the item that stops the line is itself struck.
        if (_view.items[cell].endsLines) break;
      }
    }
  }

  const FieldView& _view;
  CellGrid<bool> _isHit;
  CellGrid<bool> _isBrushed;
  float _worth = 0;
};

bool Matches(const FieldView& view, ItemCoords cell) {
  return RunLength(view, cell, RIGHT) || RunLength(view, cell, DOWN);
}

// Nothing when the two items would swap back.
std::optional<float> JudgeSwapped(const FieldView& view, ItemCoords first, ItemCoords second) {
  // Puts the flower first, so that one test finds it on either side. The views are read after
  // this, and the last line of the function comes out the same in either order.
  if (view.items[second].figure == FigureType::SuperLong) std::swap(first, second);
  const ItemView& one = view.items[first];
  const ItemView& other = view.items[second];
  const bool blooms = one.figure == FigureType::SuperLong;
  const bool areSupertiles = one.figure != FigureType::Simple && other.figure != FigureType::Simple;
  // Two supertiles always go off together. Otherwise a flower needs a partner with a colour, and
  // ordinary items need a match at one end at least.
  if (!areSupertiles &&
      !(blooms ? other.color != ItemType::Hole : Matches(view, first) || Matches(view, second)))
    return std::nullopt;

  Tally tally(view);
  if (blooms) {
    tally.Bloom(first, second);
  } else if (areSupertiles) {
    tally.Hit(first);
    tally.Hit(second);
  } else {
    tally.Match(first);
    tally.Match(second);
  }
  // Rows count downwards. When a bottom item worth 1.5 a cell goes from row 3 to row 4, it is now
  // the second: (0 - 1.5) * (3 - 4) = 1.5. A sideways swap adds nothing.
  return tally.Worth() + (one.lowered - other.lowered) * static_cast<float>(first.J - second.J);
}

}  // namespace

std::vector<JudgedSwap> JudgeSwaps(FieldView view) {
  std::vector<JudgedSwap> swaps;
  for (const ItemCoords from : COLUMN_BY_COLUMN) {
    if (!view.items[from].isMovable) continue;
    // Right and down are enough: the pairs to the left and above were tried from the other cell.
    for (const ItemCoords to : {from + RIGHT, from + DOWN}) {
      if (!to.IsValid() || !view.items[to].isMovable) continue;
      std::swap(view.items[from], view.items[to]);
      if (const std::optional<float> worth = JudgeSwapped(view, from, to))
        swaps.push_back({{from, to}, *worth});
      // Undone whether or not the swap counted, as the next pair is judged on the same view. Only
      // items trade places; the ground stays with its cell.
      std::swap(view.items[from], view.items[to]);
    }
  }
  return swaps;
}

}  // namespace bw
