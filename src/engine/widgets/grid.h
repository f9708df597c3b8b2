#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace bw {

// Lays its node's active children out in rows of "columns" cells, each "cell" large and "spacing" apart,
// centred on the node; 0 columns is a single row. With "resize" the node takes the size of the block, as a
// scroll view's content needs. It follows changes among the children by itself.
class Grid : public Component {
 public:
  // For callers that need the children's places in this same frame.
  void Arrange();
  void SetColumns(int columns);

 private:
  void Bind(Binder& bind) override;
  void OnUpdate() override { Arrange(); }
  void OnPrepareDraw() override { Arrange(); }
  bool RefreshCells();

  int _columns = 0;
  Vec2 _cell;
  Vec2 _spacing;
  bool _resize = false;
  // Whether a last row that is not full is centred, rather than started from the left.
  bool _centerLastRow = true;
  // Whether the first row stays on the node and the others hang below it.
  bool _fromTop = false;
  std::vector<Ref<Node>> _cells;
};

}  // namespace bw
