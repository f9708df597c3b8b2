#pragma once

#include "engine/scene/component.h"

namespace bw {

// Lays its node's active children out in rows of "columns" cells, each "cell" large and "spacing" apart,
// centred on the node; 0 columns is a single row. With "resize" the node takes the size of the block, as a
// scroll view's content needs. It follows changes among the children by itself.
class Grid : public Component {
 public:
  // For callers that need the children's places in this same frame.
  void Arrange();
};

}  // namespace bw
