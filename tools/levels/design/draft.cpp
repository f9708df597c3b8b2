/*
 * Keeps the claims and entries of a board's cells while recipes fill it. Pattern and Spots search
 * for mirrored sets of clear cells and throw Misfit when they fail, but they claim nothing: the
 * caller has to Put what it gets before searching again, or the next search may return the same
 * cells. Goals and settings gather beside the cells until ToJson joins them into one level.
 * Harshness, length and colours must be set before recipes run, since they are read as the recipes
 * go along.
 */
#include "levels/design/draft.h"

#include <algorithm>
#include <cstdlib>

#include "base/text.h"

namespace bw {
namespace {

using namespace Direction;

constexpr int PATTERN_TRIES = 60;
constexpr int ECHO_CHANCE = 25;
constexpr int OUTLINE_CHANCE = 15;

// Diagonal neighbours are at distance 1, so an `apart` of 2 forbids touching even at the corners.
int Distance(ItemCoords a, ItemCoords b) {
  return std::max(std::abs(a.I - b.I), std::abs(a.J - b.J));
}

// A board of seven loses one of a pattern's middle lines, and a board of six both of its edges.
int PatternIndex(int index, int size) {
  if (size == FIELD_SIZE - 1) return index + (index > size / 2);
  return index + (FIELD_SIZE - size) / 2;
}

}  // namespace

Draft::Draft(const Stencil& shape, std::span<const Stencil> patterns, Dice& designDice)
    : dice(designDice), _shape(shape), _patterns(patterns) {}

bool Draft::IsClear(ItemCoords cell, unsigned claims) const {
  // One shared bit is enough to block, and claims of 0 ask just whether the cell exists. The shape
  // is asked first, because callers pass cells beyond the board.
  return _shape.At(cell) != Stencil::BLANK && (_claims[cell] & claims) == 0;
}

bool Draft::IsAreaClear(ItemCoords corner, ItemCoords size, unsigned claims) const {
  for (int n = 0; n < size.I * size.J; ++n) {
    if (!IsClear(corner + ItemCoords{n % size.I, n / size.I}, claims)) return false;
  }
  return true;
}

int Draft::CountClear(ItemCoords from, ItemCoords step, unsigned claims) const {
  int count = 0;
  for (ItemCoords cell = from + step; cell.IsValid(); cell = cell + step) count += IsClear(cell, claims);
  return count;
}

int Draft::CountClear(unsigned claims) const {
  return static_cast<int>(
      std::ranges::count_if(ROW_BY_ROW, [&](ItemCoords at) { return IsClear(at, claims); }));
}

int Draft::OpenSides(ItemCoords cell) const {
  return IsMatchable(cell + LEFT) + IsMatchable(cell + RIGHT) + IsMatchable(cell + UP) +
         IsMatchable(cell + DOWN);
}

bool Draft::IsMatchable(ItemCoords cell) const {
  // Slides a run of three over the cell, so that it takes each of the three places in turn, across
  // and down.
  for (int back = 0; back < 3; ++back) {
    if (IsAreaClear(cell + LEFT * back, {3, 1}, Claim::NoChip)) return true;
    if (IsAreaClear(cell + UP * back, {1, 3}, Claim::NoChip)) return true;
  }
  return false;
}

int Draft::Amount(int low, int high) {
  // The cap of 99 keeps the result within high: for 1 to 3, a share of 70 gives 1 + 210 / 100 = 3,
  // while 100 would give 4.
  const int share = std::clamp(harshness + dice.Between(-20, 20), 0, 99);
  return low + (high - low + 1) * share / 100;
}

std::vector<Mark> Draft::TraceStencil() {
  const Stencil& pattern = dice.Pick(_patterns);
  const bool isUpsideDown = dice.Chance(25);
  std::vector<Mark> marks;
  for (const ItemCoords cell : ROW_BY_ROW) {
    if (cell.I >= Cols() || cell.J >= Rows()) continue;
    const int row = PatternIndex(isUpsideDown ? Rows() - 1 - cell.J : cell.J, Rows());
    const char ink = pattern.At({PatternIndex(cell.I, Cols()), row});
    if (ink != Stencil::BLANK) marks.push_back({cell, ink == 'X'});
  }
  return marks;
}

// These follow the board's own shape: its rim, its inside, its sides or its floor.
std::vector<Mark> Draft::TraceOutline() {
  const int kind = dice.Between(0, 3);
  std::vector<Mark> marks;
  for (const ItemCoords cell : ROW_BY_ROW) {
    if (!IsClear(cell)) continue;
    const bool isInside = IsAreaClear(cell - ItemCoords{1, 1}, {3, 3}, 0);
    const bool isSide = !IsClear(cell + LEFT) || !IsClear(cell + RIGHT);
    const int below = CountClear(cell, DOWN, 0);
    if (kind == 0 && !isInside) marks.push_back({cell, cell.J >= Rows() / 2});
    if (kind == 1 && isInside) marks.push_back({cell, IsAreaClear(cell - ItemCoords{2, 2}, {5, 5}, 0)});
    if (kind == 2 && isSide) marks.push_back({cell, below < 3});
    if (kind == 3 && below < 2) marks.push_back({cell, below == 0});
  }
  return marks;
}

std::vector<Mark> Draft::Pattern(unsigned claims, int fewest, int most, const CellTest& test) {
  for (int attempt = 0; attempt < PATTERN_TRIES; ++attempt) {
    const bool echoes = attempt == 0 && !_lastPattern.empty() && dice.Chance(ECHO_CHANCE);
    std::vector<Mark> marks = echoes                        ? _lastPattern
                              : dice.Chance(OUTLINE_CHANCE) ? TraceOutline()
                                                            : TraceStencil();
    const auto fits = [&](ItemCoords cell) { return IsClear(cell, claims) && (!test || test(cell)); };
    // A mark goes when its cell or the mirror cell does not fit, so a symmetrical pattern stays
    // so. The loss is then weighed against what is left: of 24 marks, 6 may go (18 against 18),
    // but not 7 (21 against 17).
    const size_t lost =
        std::erase_if(marks, [&](const Mark& mark) { return !fits(mark.cell) || !fits(Mirror(mark.cell)); });
    // A pattern that has lost much of itself no longer reads as one.
    if (lost * 3 <= marks.size() && std::ssize(marks) >= fewest && std::ssize(marks) <= most)
      return _lastPattern = marks;
  }
  throw Misfit{};
}

std::vector<ItemCoords> Draft::Spots(int count, unsigned claims, int apart, const CellTest& test) {
  std::vector<ItemCoords> spots;
  const auto fits = [&](ItemCoords cell) {
    const auto isNear = [&](ItemCoords spot) { return Distance(spot, cell) < apart; };
    return IsClear(cell, claims) && (!test || test(cell)) && std::ranges::none_of(spots, isNear);
  };
  const auto addPair = [&](ItemCoords cell) {
    const ItemCoords twin = Mirror(cell);
    // The count is checked before the pair is added, so three spots out of four wanted can become
    // five.
    if (std::ssize(spots) >= count || !fits(cell) || !fits(twin)) return false;
    if (twin != cell && Distance(cell, twin) < apart) return false;
    spots.push_back(cell);
    if (twin != cell) spots.push_back(twin);
    return true;
  };

  ScanOrder cells = ROW_BY_ROW;
  dice.Shuffle(cells);
  // An odd count starts with a cell in the middle column. A board of even width has none, so 3
  // becomes 4 there.
  if (count % 2 == 1)
    std::ranges::find_if(cells, [&](ItemCoords cell) { return cell == Mirror(cell) && addPair(cell); });
  for (const ItemCoords cell : cells) {
    // Where there is room, the lower half mirrors the upper one too.
    if (addPair(cell)) addPair({cell.I, Rows() - 1 - cell.J});
  }
  if (std::ssize(spots) < count) throw Misfit{};
  return spots;
}

void Draft::Put(ItemCoords cell, unsigned claims, const Json& entries) {
  _claims[cell] |= claims;
  // Merging lets recipes with different claims share a cell, such as one for the ground and one
  // for the top.
  _entries[cell].Merge(entries);
}

void Draft::AskFor(const std::string& goal, float perMove) {
  AskForExactly(goal, std::max(2, RoundToInt(perMove * static_cast<float>(length))));
  _adjustableGoals.push_back(goal);
}

void Draft::AskForExactly(const std::string& goal, int count) {
  _goals.Set(goal, count);
}

Json Draft::ToJson(int colorsInPlay) const {
  Json weights = Json::Object();
  for (int n = 0; n < colorsInPlay; ++n) weights.Set(colors[n], 1);
  Json level =
      Json::Object({{"cols", Cols()}, {"rows", Rows()}, {"target_items", _goals}, {"factor", weights}});
  level.Merge(_settings);

  Json grid = Json::Array();
  for (int row = 0; row < Rows(); ++row) {
    Json line = Json::Array();
    // Blank cells become a bare Json value, while existing cells without entries stay an empty
    // object.
    for (int column = 0; column < Cols(); ++column)
      line.Add(IsClear({column, row}) ? _entries[{column, row}] : Json());
    grid.Add(std::move(line));
  }
  return level.Set("items", std::move(grid));
}

}  // namespace bw
