#include "field/tile_pool_controller.h"

#include <stdexcept>

#include "engine/scene/binder.h"
#include "engine/scene/scene.h"
#include "field/items/tile.h"

namespace bw {

// Pooled tiles lie hidden among the items, which spares them two changes of parent for each use.
void TilePoolController::Bind(Binder& bind) {
  bind.Child(_poolParent, "Items");
}

void TilePoolController::Prepare(int size) {
  _pool.reserve(size);
  while (FreeCount() < size) ReleaseItem(Instantiate<Tile>("items/tile", *_poolParent));
}

Tile& TilePoolController::GetFreeItem() {
  // The pool holds two tiles for every cell, so running dry is a fault in the rules: say so plainly.
  if (_pool.empty()) throw std::logic_error("the tile pool is empty");
  Tile& tile = *_pool.back();
  _pool.pop_back();
  tile.Activate();
  return tile;
}

void TilePoolController::ReleaseItem(Tile& itemToRealease) {
  itemToRealease.Deactivate(*_poolParent);
  _pool.emplace_back(&itemToRealease);
}

}  // namespace bw
