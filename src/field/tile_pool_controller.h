#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace bw {

class Tile;

// The tiles that are not on the board. All of a level's tiles are made when it starts.
class TilePoolController : public Component {
 public:
  void Prepare(int size);
  Tile& GetFreeItem();
  // The caller takes the tile off the board.
  void ReleaseItem(Tile& itemToRealease);
  int FreeCount() const { return static_cast<int>(_pool.size()); }

 private:
  void Bind(Binder& bind) override;

  std::vector<Ref<Tile>> _pool;
  Ref<Node> _poolParent;
};

}  // namespace bw
