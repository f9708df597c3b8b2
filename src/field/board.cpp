/*
 * Changes the field's grids and the list of riders, and answers questions about what lies in a
 * cell. Put and Exchange keep an item's Coords in step with the main grid, which the other
 * look-ups rely on.
 */
#include "field/board.h"

#include <algorithm>

#include "field/item_kinds.h"
#include "field/items/tile.h"

namespace bw {

bool Board::Holds(ItemCoords cell, ItemType type, ItemLayerType layer) const {
  const BaseItem* item = At(layer, cell);
  return item && item->Type == type;
}

// The cell the item came from is not emptied. Unless something else is put there, the caller has
// to clear it.
void Board::Put(BaseItem& item, ItemCoords cell) {
  item.Coords = cell;
  Set(ItemLayerType::Main, cell, &item);
}

void Board::Exchange(BaseItem& first, BaseItem& second) {
  // Saved first, because the first Put overwrites these Coords.
  const ItemCoords firstCell = first.Coords;
  Put(first, second.Coords);
  Put(second, firstCell);
}

void Board::Remove(const BaseItem& item) {
  // The quick way, for an item that lies where its Coords say. Otherwise every layer is searched,
  // which also finds items outside the main one.
  if (Main(item.Coords) == &item) return Clear(item.Coords);
  for (CellGrid<Ref<BaseItem>>& layer : _layers) {
    for (const ItemCoords cell : COLUMN_BY_COLUMN) {
      if (layer[cell] == &item) layer[cell] = nullptr;
    }
  }
}

bool Board::CheckCanMove(ItemCoords cell) const {
  BaseItem* item = Main(cell);
  // A cell off the field also ends here, so callers that care must check the bounds themselves.
  if (!item) return true;
  const MovingItem* moving = item->AsMoving();
  return moving && moving->CanFall();
}

bool Board::CheckCanMakeCombo(ItemCoords cell) const {
  const Tile* tile = Get<Tile>(cell);
  return tile && IsTileType(tile->Type) && !tile->IsUnderOpaqueBlock();
}

void Board::RemoveRider(const MovingItem& rider) {
  std::erase(_riders, &rider);
}

MovingItem* Board::GetRider(ItemType type, ItemCoords cell) const {
  const auto found = std::ranges::find_if(_riders, [&](const Ref<MovingItem>& rider) {
    return rider && rider->Type == type && rider->Coords == cell;
  });
  return found == _riders.end() ? nullptr : found->Get();
}

std::vector<MovingItem*> Board::RidersOf(BaseItem& carrier) const {
  std::vector<MovingItem*> riders;
  const CoveredItem* covered = carrier.AsCovered();
  if (covered && covered->HasCover(Cover::Locust)) riders.push_back(GetLocust(carrier.Coords));
  if (covered && covered->HasCover(Cover::Bee)) riders.push_back(GetBee(carrier.Coords));
  // A cover may be set while no such rider is found in the cell, and those nulls are dropped here.
  std::erase(riders, nullptr);
  return riders;
}

}  // namespace bw
