/*
 * Lays obstacles on a draft. Creeks sketches its own paths and retries until they fit; the other
 * recipes get free cells from Pattern, Spots or PlaceBlocks. They put JSON entries with a claim on
 * those cells, and some then add goals or drop settings that depend on what was laid. Random
 * choices come from the draft's dice, so adding or moving a draw changes what follows it.
 */
#include <algorithm>

#include "base/text.h"
#include "levels/design/draft.h"
#include "levels/design/recipes.h"

namespace bw::Recipes {
namespace {

using namespace Direction;
using Path = std::vector<ItemCoords>;

constexpr unsigned WATER = Claim::Top | Claim::Ground;
constexpr int TRIES = 40;

// The thickest layer that the map has come to: one more with each of these levels.
int ThickestAt(const Draft& draft, std::initializer_list<int> levels) {
  // With {70, 600}, level 69 gives 1, level 70 gives 2 and level 600 gives 3.
  return 1 +
         static_cast<int>(std::ranges::count_if(levels, [&](int from) { return draft.levelNumber >= from; }));
}

void LayGraded(Draft& draft, const std::vector<Mark>& marks, unsigned claims, const char* word,
               int thickest) {
  // Drawn once for the whole pattern; each mark then derives its own thickness from it.
  const int grade = draft.Amount(1, thickest);
  for (const Mark& mark : marks) draft.Put(mark.cell, claims, Json::Object({{word, mark.Grade(grade)}}));
}

void LayPlain(Draft& draft, const std::vector<Mark>& marks, unsigned claims, const Json& entries) {
  for (const Mark& mark : marks) draft.Put(mark.cell, claims, entries);
}

Draft::CellTest Matchable(const Draft& draft) {
  // The test keeps a reference to the draft, so it must not outlive it.
  return [&draft](ItemCoords cell) { return draft.IsMatchable(cell); };
}

// At most `kept` lie on the field at a time.
void Drop(Draft& draft, const std::string& word, int perMove, int kept) {
  draft.Set(
      Json::Object({{"factor", Json::Object({{word, perMove}})}, {"max", Json::Object({{word, kept}})}}));
}

// The top left corners of blocks of that size, in mirrored pairs or astride the middle, `gap` cells apart.
Path PlaceBlocks(Draft& draft, int count, ItemCoords size, unsigned claims, int gap,
                 const Draft::CellTest& test) {
  Path corners;
  const auto collide = [&](ItemCoords a, ItemCoords b) {
    // Blocks collide only when they are too close both ways. With size 2 and gap 1, corners three
    // columns apart are fine even in the same row.
    return std::abs(a.I - b.I) < size.I + gap && std::abs(a.J - b.J) < size.J + gap;
  };
  const auto fits = [&](ItemCoords corner) {
    // Looks only at the blocks accepted so far, so a pair's two halves have to be compared with
    // each other separately.
    return draft.IsAreaClear(corner, size, claims) && test(corner) &&
           std::ranges::none_of(corners, [&](ItemCoords other) { return collide(corner, other); });
  };
  ScanOrder cells = ROW_BY_ROW;
  draft.dice.Shuffle(cells);
  for (const ItemCoords corner : cells) {
    // The mirror image of a top left corner is the top right corner of the twin, hence the shift.
    // If column 1 mirrors to column 7, a block two wide at column 1 has its twin's corner at
    // column 6.
    const ItemCoords twin = draft.Mirror(corner) + LEFT * (size.I - 1);
    // The count is checked before a pair goes in, so the result can be one over: asked for 3 with
    // 2 placed, a further pair makes 4. Callers must use the size of the path, not the count they
    // asked for.
    if (std::ssize(corners) >= count || !fits(corner) || !fits(twin)) continue;
    // A block that is its own twin stands astride the middle and counts once. One that merely
    // overlaps its twin, or comes nearer than the gap, is dropped.
    if (twin != corner && collide(corner, twin)) continue;
    corners.push_back(corner);
    if (twin != corner) corners.push_back(twin);
  }
  // Fewer blocks than asked for will do, but none at all is a misfit.
  if (corners.empty()) throw Misfit{};
  return corners;
}

// Runs clockwise and stops one cell short of the corner it began at, so no cell is listed twice. A
// size of 3 by 4 gives 2 + 3 + 2 + 3 = 10 cells. Both sides must be at least 2, or the way back
// would retrace the way out.
Path Loop(ItemCoords corner, ItemCoords size) {
  Path path;
  ItemCoords cell = corner;
  for (const ItemCoords step : {RIGHT, DOWN, LEFT, UP}) {
    for (int n = (step.I != 0 ? size.I : size.J) - 1; n > 0; --n, cell = cell + step) path.push_back(cell);
  }
  return path;
}

// From bank to bank through the cell.
Path Stream(const Draft& draft, ItemCoords through, ItemCoords flow) {
  while (draft.IsClear(through - flow)) through = through - flow;
  // The walk back to the bank comes first, so the path starts where the water enters and lists its
  // cells in the order of the flow. If the starting cell is blocked, the path may come out empty,
  // which Creeks turns down by its length.
  Path path;
  for (ItemCoords cell = through; draft.IsClear(cell); cell = cell + flow) path.push_back(cell);
  return path;
}

// Picks one of five layouts: a single stream across, two opposed streams across, two opposed
// streams in mirrored columns, two small mirrored loops, or one ring. Nothing is checked against
// the board here, apart from where a stream ends.
std::vector<Path> SketchCreeks(Draft& draft) {
  const int column = draft.dice.Between(0, 2);
  // The upper limit keeps the row above its counterpart from the bottom, and the ring at least 2
  // high: with 9 rows, row 3 faces row 5 and leaves a ring of height 3.
  const int row = draft.dice.Between(1, draft.Rows() / 2 - 1);
  const ItemCoords flow = draft.dice.Chance(50) ? RIGHT : LEFT;
  const int middle = draft.Cols() / 2;
  switch (draft.dice.Between(0, 4)) {
    case 0:
      return {Stream(draft, {middle, row + draft.dice.Between(1, 3)}, flow)};
    case 1:
      return {Stream(draft, {middle, row}, flow), Stream(draft, {middle, draft.Rows() - 1 - row}, flow * -1)};
    case 2:
      return {Stream(draft, {column, 3}, DOWN), Stream(draft, draft.Mirror({column, 3}), UP)};
    case 3: {
      const Path left = Loop({0, row + 1}, {3, draft.dice.Between(3, 4)});
      Path right;
      // Mirroring keeps the order of the cells, so the right loop turns the other way.
      for (const ItemCoords cell : left) right.push_back(draft.Mirror(cell));
      return {left, right};
    }
    default:
      return {Loop({column, row}, {draft.Cols() - 2 * column, draft.Rows() - 2 * row})};
  }
}

void LayCreek(Draft& draft, const Path& path, int group) {
  // Only a loop has its ends side by side, as Creeks lets through no path shorter than 5 cells. An
  // empty path must not get here.
  const bool isLoop = path.back().IsNextTo(path.front());
  for (size_t n = 0; n < path.size(); ++n) {
    const bool isLast = n + 1 == path.size();
    // Each cell flows towards the next. In a loop the last cell wraps round to the first; in a
    // stream it has no next cell and keeps the direction of the step that led to it.
    const ItemCoords flow = isLast && !isLoop ? path[n] - path[n - 1] : path[(n + 1) % path.size()] - path[n];
    const char* direction = flow == RIGHT ? "r" : flow == LEFT ? "l" : flow == UP ? "t" : "d";
    Json creek = Json::Object({{"direction", direction}, {"group", group}, {"step", 1}});
    // An open stream gets a portal at each end, joined by the group number: "out" on the first
    // cell and "in" on the last. A loop needs none.
    if (!isLoop && (n == 0 || isLast))
      creek.Set("portal", Json::Object({{"direction", isLast ? "in" : "out"}, {"group", group}}));
    draft.Put(path[n], WATER, Json::Object({{"creek", creek}}));
  }
}

std::string ChooseBottomItem(Draft& draft) {
  // Must stay sorted by level, as the search stops at the first kind that is still to come.
  constexpr std::pair<int, const char*> KINDS[] = {{0, "bank"},
                                                   {MANURE_LEVEL, "manure"},
                                                   {GLOVE_LEVEL, "glove"},
                                                   {HOSE_LEVEL, "hose"},
                                                   {BAILER_LEVEL, "bailer"}};
  constexpr int NOVELTY = 40;
  std::vector<std::string> known;
  for (const auto& [level, word] : KINDS) {
    if (draft.levelNumber < level) break;
    // A new kind is the only one used for its first 40 levels. Level 350 always gives the glove,
    // while level 390 picks among bank, manure and glove.
    if (draft.levelNumber < level + NOVELTY) return word;
    known.emplace_back(word);
  }
  return draft.dice.Pick(known);
}

}  // namespace

void Creeks(Draft& draft) {
  // Tests a path against the board but not against the other creeks of the sketch, so the sketched
  // layouts have to keep clear of each other by themselves.
  const auto isGood = [&draft](const Path& path) {
    return path.size() >= 5 &&
           std::ranges::all_of(path, [&](ItemCoords cell) { return draft.IsClear(cell, WATER); });
  };
  for (int attempt = 0; attempt < TRIES; ++attempt) {
    const std::vector<Path> creeks = SketchCreeks(draft);
    // Every path must pass before the first is laid, so a rejected sketch leaves no water behind.
    if (!std::ranges::all_of(creeks, isGood)) continue;
    for (int group = 0; const Path& path : creeks) LayCreek(draft, path, ++group);
    return;
  }
  throw Misfit{};
}

void Rocks(Draft& draft) {
  const auto isInland = [&draft](ItemCoords cell) { return draft.OpenSides(cell) >= 3; };
  for (const ItemCoords cell : draft.Spots(draft.Amount(2, 5), Claim::Fixture, 2, isInland))
    draft.Put(cell, Claim::Fixture, Json::Object({{"rock", true}}));
}

void Roots(Draft& draft) {
  constexpr ItemCoords QUARTERS[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  // Chips on at least three sides.
  const auto isReachable = [&draft](ItemCoords corner) {
    // Adds up the four sides, each being a strip two cells long just outside the block; a strip
    // counts only if both its cells are clear.
    return draft.IsAreaClear(corner + UP, {2, 1}, Claim::Stuck) +
               draft.IsAreaClear(corner + DOWN * 2, {2, 1}, Claim::Stuck) +
               draft.IsAreaClear(corner + LEFT, {1, 2}, Claim::Stuck) +
               draft.IsAreaClear(corner + RIGHT * 2, {1, 2}, Claim::Stuck) >=
           3;
  };
  // The gap of 1 keeps a row or column free between two stumps.
  const Path corners = PlaceBlocks(draft, draft.Amount(1, 2), {2, 2}, Claim::Fixture, 1, isReachable);
  for (const ItemCoords corner : corners) {
    // Quarters are numbered from 1 in reading order: top left, top right, bottom left, bottom
    // right.
    for (int quarter = 0; const ItemCoords offset : QUARTERS)
      draft.Put(corner + offset, Claim::Cover, Json::Object({{"stump", ++quarter}}));
  }
  // Each stump has one first quarter, so counting those counts stumps. PlaceBlocks may return a
  // pair where one was asked for, so the goal uses the real number.
  draft.AskForExactly("stump_1", static_cast<int>(corners.size()));
}

void Bushes(Draft& draft) {
  const int thickest = ThickestAt(draft, {70, 600});
  // Nothing to be cleared lies under a bush, which only a supertile would get at.
  if (draft.dice.Chance(50))
    return LayGraded(draft, draft.Pattern(Claim::Fixture, 4, 10), Claim::Fixture, "bush", thickest);
  // Scattered bushes all share this thickness, unlike those of a pattern.
  const int grade = draft.Amount(1, thickest);
  for (const ItemCoords cell : draft.Spots(draft.Amount(4, 6), Claim::Fixture, 2))
    draft.Put(cell, Claim::Fixture, Json::Object({{"bush", grade}}));
}

void Crops(Draft& draft) {
  // Two of the four entries are square; the oblong beds lie either upright or flat.
  constexpr ItemCoords SIZES[] = {{2, 2}, {2, 2}, {2, 3}, {3, 2}};
  const ItemCoords size = draft.dice.Pick(SIZES);
  const int grade = draft.levelNumber >= DEEP_BEDS_LEVEL ? draft.Amount(1, 3) : 1;
  const auto cellsOf = [size](ItemCoords corner) {
    Path cells;
    // Row by row: in a bed 3 wide, n = 4 is the cell one right and one down from the corner.
    for (int n = 0; n < size.I * size.J; ++n) cells.push_back(corner + ItemCoords{n % size.I, n / size.I});
    return cells;
  };
  const auto canBeDug = [&](ItemCoords corner) {
    return std::ranges::all_of(cellsOf(corner), Matchable(draft));
  };
  const int count = draft.Amount(2, size.I == size.J ? 6 : 4);
  const int gap = draft.dice.Between(0, 1);
  // Every cell of a bed must be matchable, not just its corner.
  for (const ItemCoords corner : PlaceBlocks(draft, count, size, Claim::Ground, gap, canBeDug)) {
    const char* name = size.I == size.J ? "beet" : "carrot";
    const Json crop = Json::Object({{"root", true}, {"name", name}, {"w", size.I}, {"h", size.J}});
    // The corner carries the crop with its size, and then also gets a bed like the rest of the
    // block.
    draft.Put(corner, Claim::Ground, Json::Object({{"crop", crop}}));
    for (const ItemCoords cell : cellsOf(corner))
      draft.Put(cell, Claim::Ground, Json::Object({{"beds", grade}}));
  }
  draft.CountCellGoal();
}

void Slabs(Draft& draft) {
  const std::vector<Mark> marks = draft.Pattern(Claim::Ground, draft.Amount(8, 18), 36, Matchable(draft));
  LayGraded(draft, marks, Claim::Ground, "stone", ThickestAt(draft, {4, 90}));
  draft.CountCellGoal();
}

void Crates(Draft& draft) {
  const std::vector<Mark> marks = draft.Pattern(Claim::Top, 6, draft.Amount(12, 22));
  // One more layer from each of these levels, so five at most, from level 1300.
  LayGraded(draft, marks, Claim::Cover, "crate", ThickestAt(draft, {25, 110, 460, 1300}));
}

void Locks(Draft& draft) {
  const std::vector<Mark> marks = draft.Pattern(Claim::Top, 6, draft.Amount(10, 18), Matchable(draft));
  LayGraded(draft, marks, Claim::Cover, "lock", ThickestAt(draft, {45, 800}));
}

void Sand(Draft& draft) {
  LayPlain(draft, draft.Pattern(Claim::Top, 6, draft.Amount(12, 18)), Claim::Cover,
           Json::Object({{"sand", true}}));
  // Otherwise the sand stays plain, without settings or drops.
  if (!draft.dice.Chance(30)) return;
  // This sand has a mind: it heads for the middle of the board, over the four main colours.
  Json settings = Json::Object({{"moves_sand", 0.25}, {"moves_sand_drop", 0.75}, {"tile_super", false}});
  for (int n = 0; n < Draft::SURE_COLORS; ++n) settings.Set(draft.colors[n], 0.25);
  for (const char* kind : {"horizontal", "vertical", "both", "butterfly"}) settings.Set(kind, false);
  draft.Set(Json::Object({{"sand", settings}}));
  // Stricter than for rocks: all four sides must be open.
  const auto isInland = [&draft](ItemCoords cell) { return draft.OpenSides(cell) == 4; };
  for (const ItemCoords cell : draft.Spots(2, Claim::Top, 1, isInland))
    draft.Put(cell, Claim::Top, Json::Object({{"sand_drop", true}}));
}

void Cocoons(Draft& draft) {
  LayPlain(draft, draft.Pattern(Claim::Top, 8, draft.Amount(12, 22)), Claim::Cover,
           Json::Object({{"cocoon", 1}}));
}

void Acorns(Draft& draft) {
  const std::vector<Mark> marks = draft.Pattern(Claim::Top, 6, 16);
  LayPlain(draft, marks, Claim::Cover, Json::Object({{"acorn_2", true}}));
  Drop(draft, "acorn_2", 2, draft.Amount(5, 9));
  draft.AskFor("acorn_2", 1.5f);
}

void Boulders(Draft& draft) {
  const Path spots = draft.Spots(draft.Amount(3, 6), Claim::Top, 2);
  for (const ItemCoords cell : spots) draft.Put(cell, Claim::Cover, Json::Object({{"acorn", true}}));
  // The cap is the number laid at the start, so drops only make up for boulders that have gone.
  Drop(draft, "acorn", 1, static_cast<int>(spots.size()));
  draft.AskFor("acorn", 0.3f);
}

void BottomItems(Draft& draft) {
  // An inner column that an item can fall through: at least 5 clear cells counted from above the
  // top row, and no clear cell with fewer than two open sides.
  const auto isChute = [&draft](int column) {
    const auto isAwkward = [&](ItemCoords cell) {
      return cell.I == column && draft.IsClear(cell, Claim::NoChip) && draft.OpenSides(cell) < 2;
    };
    const bool isInner = column > 0 && column < draft.Cols() - 1;
    return isInner && draft.CountClear({column, -1}, DOWN, Claim::NoChip) >= 5 &&
           std::ranges::none_of(ROW_BY_ROW, isAwkward);
  };
  // The highest free cell of a chute, with at least 3 clear cells to fall through.
  const auto isHigh = [&](ItemCoords cell) {
    return isChute(cell.I) && draft.CountClear(cell, UP, Claim::Top) == 0 &&
           draft.CountClear(cell, DOWN, Claim::NoChip) >= 3;
  };
  const std::string word = ChooseBottomItem(draft);
  const Path spots = draft.Spots(draft.Amount(2, 4), Claim::Top, 1, isHigh);
  for (const ItemCoords cell : spots) draft.Put(cell, Claim::Cover, Json::Object({{"tile", word}}));

  const int dropped = draft.Amount(0, 4);
  // With nothing to drop, the items on the board are the whole goal and no drop settings are
  // written.
  if (dropped == 0) return draft.CountCellGoal();
  draft.AskForExactly(word, dropped);
  // Even a single starting item leaves room for two at a time.
  Drop(draft, word, 1, std::max(2, static_cast<int>(spots.size())));
  Json columns = Json::Object();
  // Columns that are no chute are barred from dropping the item, as it could get stuck there; an
  // empty object leaves a column as it is.
  for (int column = 0; column < draft.Cols(); ++column)
    columns.Set(ToText(column), isChute(column) ? Json::Object() : Json::Object({{word, false}}));
  draft.Set(Json::Object({{"colsDrop", columns}}));
}

void Supertiles(Draft& draft) {
  constexpr const char* KINDS[] = {"horizontal", "vertical", "both"};
  // One kind is drawn for all the gifts, not one for each.
  const Json gift = Json::Object({{"super_tile", draft.dice.Pick(KINDS)}});
  for (const ItemCoords cell : draft.Spots(2, Claim::Top, 3, Matchable(draft)))
    draft.Put(cell, Claim::Top, gift);
}

}  // namespace bw::Recipes
