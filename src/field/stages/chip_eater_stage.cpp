/*
 * Sends breakers and twisters to randomly chosen chips, one list of candidates per turn, from
 * which a taken chip is removed. A jump sets the eater's cell and plans its picture's move, and
 * the turn then waits for the moves together.
 */
#include "field/stages/chip_eater_stage.h"

#include "field/board.h"
#include "field/generation/field_generator.h"
#include "field/items/movers/breaked.h"
#include "field/items/movers/tile_breaker.h"
#include "field/items/movers/twister.h"
#include "field/items/tile.h"
#include "field/weighted_random.h"

namespace bw {

void ChipEaterStage::Init() {
  for (const Breaked* broken : _board.All<Breaked>(COLUMN_BY_COLUMN)) AddTileBreaker(broken->Coords);
  for (Twister* twister : _board.All<Twister>(COLUMN_BY_COLUMN)) _twisters.emplace_back(twister);
}

void ChipEaterStage::AddTileBreaker(ItemCoords coords) {
  _destroyers.emplace_back(&Generator().Create<TileBreaker>("items/breaker", coords, ItemType::TileBreaker));
}

void ChipEaterStage::Jump(MovingItem& eater, ItemCoords cell) const {
  // Set here because planning a move shifts the picture and leaves the coordinates alone.
  eater.Coords = cell;
  AddMove(eater, cell);
}

Routine ChipEaterStage::TileBreakerLogic() {
  if (_destroyers.empty()) co_return;
  std::vector<Tile*> candidates = _board.Where<Tile>(COLUMN_BY_COLUMN, TileBreaker::CanJump);
  for (const Ref<TileBreaker>& breaker : _destroyers) {
    if (!candidates.empty()) Jump(*breaker, TakeRandom(candidates)->Coords);
  }
  co_await RunMoves();
  // Broken cells advance after the breakers have landed, and not at all in a level without
  // breakers.
  UpdateBreakedStep();
}

void ChipEaterStage::UpdateBreakedStep() const {
  for (Breaked* broken : _board.All<Breaked>(COLUMN_BY_COLUMN)) broken->BreakedStep();
}

Routine ChipEaterStage::TwisterLogic() {
  if (_twisters.empty()) co_return;
  std::vector<Tile*> candidates = _board.Where<Tile>(COLUMN_BY_COLUMN, Twister::CanJump);
  for (const Ref<Twister>& twister : _twisters) {
    Tile* chip = candidates.empty() ? nullptr : twister->GetRandomTile(candidates);
    // A twister that finds no chip to its liking stays where it is and keeps its cell.
    if (!chip) continue;
    std::erase(candidates, chip);
    // Must come before the jump, which overwrites the coordinates of the cell being left.
    _board.Clear(twister->Coords);
    Jump(*twister, chip->Coords);
  }
  co_await RunMoves();
}

}  // namespace bw
