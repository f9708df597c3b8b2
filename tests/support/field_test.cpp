/*
 * Carries out moves and boosters on a running level for the field tests and waits until the board
 * has come to rest. Nearly every action ends in Rest, which also checks that the board and the
 * tile pool still agree, so a broken field is reported at the move that broke it. With calmFiller
 * set, filler tiles are recoloured during movement so that they make no matches of their own.
 */
#include "support/field_test.h"

#include <stdexcept>

#include "engine/scene/node.h"
#include "field/item_kinds.h"
#include "field/tile_pool_controller.h"

namespace bw {
namespace {

// The array gives the order in which colours are tried and the set answers whether a tile is
// filler, so both must name the same colours.
constexpr ItemType FILLER_COLORS[] = {ItemType::TilePurple, ItemType::TileOrange, ItemType::TileWhite};
constexpr ItemKinds FILLER{ItemType::TilePurple, ItemType::TileOrange, ItemType::TileWhite};

// Tells whether the colour would complete a line of three at the cell, whatever the cell holds
// now. In each direction the near neighbour must fit, together with the one behind it or the one
// on the opposite side: for column 4 that means 5 and 6, or 5 and 3.
bool WouldMatch(const Board& board, ItemCoords cell, ItemType color) {
  const auto isLike = [&](ItemCoords other) {
    return board.Holds(other, color) && board.CheckCanMakeCombo(other);
  };
  for (const ItemCoords step : {Direction::LEFT, Direction::RIGHT, Direction::UP, Direction::DOWN}) {
    if (isLike(cell + step) && (isLike(cell + step * 2) || isLike(cell - step))) return true;
  }
  return false;
}

}  // namespace

// The game is started only once for a test, and later calls just load another level into it.
void FieldTest::Start(const SeasonLevel& level) {
  if (!game) StartGame();
  StartLevel(*game, level);
  game->Wait(0.2f);
  Rest();
  game->Settle();
}

void FieldTest::RunUntil(const std::function<bool()>& condition) {
  const bool reached = game->WaitUntil(
      [&] {
        // Recolouring is repeated at each check while tiles move, since new neighbours can form a
        // match at any step.
        if (calmFiller && Field().Mover().GetMoveState()) CalmFiller();
        return condition();
      },
      300);
  if (!reached) throw std::runtime_error("the field does not come to rest");
}

void FieldTest::Rest() {
  RunUntil(IsFieldAtRest);
  // The field can be at rest and still busy, for example between the steps of a booster, and is
  // then not checked.
  if (!Field().IsBusy()) ExpectSoundField();
}

void FieldTest::CalmFiller() const {
  const Board& board = Field().GetBoard();
  for (Tile* tile : board.All<Tile>(ROW_BY_ROW)) {
    if (!FILLER.Has(tile->Type) || tile->IsExplosive() || !WouldMatch(board, tile->Coords, tile->Type))
      continue;
    // Trying goes on after a success, so the last colour that makes no match stays. If all three
    // would match, the tile keeps its colour.
    for (const ItemType color : FILLER_COLORS) {
      if (!WouldMatch(board, tile->Coords, color)) Paint(tile->Coords, color);
    }
  }
}

void FieldTest::Swap(ItemCoords from, ItemCoords to) {
  SwapCells(*game, from, to);
  Rest();
}

void FieldTest::Tap(ItemCoords cell) {
  TapCell(*game, cell);
  Rest();
}

// Spends one move on a simple match. The row becomes yellow, yellow, orange, yellow, and swapping
// the last two lines up three yellows. Four tiles are needed from the leftmost cell to the right.
void FieldTest::PassMove(ItemCoords leftmost) {
  const auto cell = [leftmost](int n) { return leftmost + Direction::RIGHT * n; };
  for (const int n : {0, 1, 3}) Paint(cell(n), ItemType::TileYellow);
  Paint(cell(2), ItemType::TileOrange);
  const int usedBefore = Tasks().UsedSteps;
  Swap(cell(3), cell(2));
  EXPECT_EQ(Tasks().UsedSteps, usedBefore + 1) << "no move could be made at " << leftmost.ToString();
}

// The cell must hold an item. EndHoop comes only after the callback has reported the destruction.
void FieldTest::Pitchfork(ItemCoords cell) {
  bool isDestroyed = false;
  Field().PrepareHoop(*Field().GetBaseItem(cell), [&isDestroyed] { isDestroyed = true; });
  Field().UseHoop();
  RunUntil([&isDestroyed] { return isDestroyed; });
  Field().EndHoop();
  Rest();
}

// The collisions are reported here one by one with a step of the game between them, and the finish
// only after the callback.
void FieldTest::Plow(ItemCoords cell) {
  bool isDestroyed = false;
  for (const Ref<BaseItem>& item : Field().UseDolphin(cell, [&isDestroyed] { isDestroyed = true; })) {
    Field().ReportDolphinCollides(item);
    game->Step();
  }
  RunUntil([&isDestroyed] { return isDestroyed; });
  Field().ReportDolphinFinished();
  Rest();
}

Tile& FieldTest::TileAt(ItemCoords cell) const {
  Tile* tile = Field().GetBoard().Get<Tile>(cell);
  if (!tile) throw std::runtime_error("no tile at " + cell.ToString());
  return *tile;
}

ItemType FieldTest::KindAt(ItemCoords cell) const {
  const BaseItem* item = Field().GetBaseItem(cell);
  if (!item) throw std::runtime_error("nothing at " + cell.ToString());
  return item->Type;
}

void FieldTest::Paint(ItemCoords cell, ItemType color) const {
  Tile& tile = TileAt(cell);
  // Changing the type does not change the picture, so the graphics are refreshed after it.
  tile.Type = color;
  tile.RefreshGraphics();
}

// Draws the board as text, rows separated by spaces. Capitals are super tiles, a star is a super
// long one, # is a hole and X any other item.
std::string FieldTest::Chips() const {
  const auto letter = [this](ItemCoords cell) {
    const Tile* tile = Field().GetBoard().Get<Tile>(cell);
    if (!tile) return KindAt(cell) == ItemType::Hole ? '#' : 'X';
    if (tile->IsSuperLong()) return '*';
    // Types count from one, so type 3 gives b or B. Plain tiles of the last three colours are all
    // drawn as dots.
    return (tile->IsSuperTile() ? "RGBYPOW" : "rgby...")[static_cast<int>(tile->Type) - 1];
  };
  std::string text;
  for (int row = 0; row < Field().GetLevel().rows; ++row) {
    if (row > 0) text += ' ';
    for (int column = 0; column < Field().GetLevel().cols; ++column) text += letter({column, row});
  }
  return text;
}

void FieldTest::ExpectSoundField() const {
  int tiles = 0;
  for (const ItemCoords cell : ROW_BY_ROW) {
    BaseItem* item = Field().GetBaseItem(cell);
    // Stops at the first empty cell, because the checks below use the item.
    ASSERT_NE(item, nullptr) << cell.ToString() << " is empty";
    EXPECT_EQ(item->Coords, cell) << cell.ToString() << " holds the item of " << item->Coords.ToString();
    EXPECT_TRUE(item->GetNode().position == BaseItem::GetLocalPosition(cell))
        << cell.ToString() << " is adrift";
    if (item->AsTile()) ++tiles;
  }
  // Each tile is either on the board or free in the pool, so a lost tile or one returned twice
  // changes the sum.
  EXPECT_EQ(tiles + Field().PoolController->FreeCount(), FieldController::POOL_SIZE);
  EXPECT_GE(Tasks().GetCurrentMoves(), 0);
}

}  // namespace bw
