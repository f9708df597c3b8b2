/*
 * Decides which chips a leaping creature may land on, and clears the one it has reached. CanJump
 * judges a tile by its own state, its cell and the cells around it. EatChip works from the
 * creature's own Coords, so these must already name the landing cell.
 */
#include "field/items/movers/chip_eater.h"

#include <algorithm>

#include "field/field_controller.h"
#include "field/field_tools.h"
#include "field/item_kinds.h"
#include "field/items/tile.h"
#include "field/tile_pool_controller.h"
#include "level/effects/field_particles_controller.h"

namespace bw {
namespace {

bool IsNearSheep(const Board& board, ItemCoords cell) {
  return std::ranges::any_of(FieldTools::AROUND,
                             [&](ItemCoords step) { return board.Holds(cell + step, ItemType::Sheep); });
}

}  // namespace

bool ChipEater::CanJump(const Tile& tile) {
  const Board& board = tile.MyFieldController->GetBoard();
  return tile.IsEdible() && !board.HasLairOrCreek(tile.Coords) && !IsNearSheep(board, tile.Coords);
}

bool ChipEater::EatChip() {
  FieldController& field = *MyFieldController;
  Tile* tile = field.GetBoard().Get<Tile>(Coords);
  if (!tile) return false;
  field.ParticlesController->EmmitBuubles(Coords);
  // The board lets go of the tile before the pool takes it back, so that no cell still holds a
  // pooled tile.
  field.GetBoard().Clear(Coords);
  field.PoolController->ReleaseItem(*tile);
  return true;
}

}  // namespace bw
