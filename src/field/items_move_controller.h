#pragma once

#include <cstdint>
#include <vector>

#include "base/event.h"
#include "field/item_coords.h"

namespace bw {

class MovingItem;

struct MoveInfo {
  Ref<MovingItem> Item;
  ItemCoords Position;
  float Delay = 0;  // Seconds.
};

// Moves a batch of items together and calls back once, after the last has arrived. While a batch runs, the
// calls that make the next one are ignored.
class ItemsMoveController {
 public:
  void Prepare();
  // A second move of the same item replaces its first: the item arrives only once, and a batch that counted
  // it twice would never end.
  void AddItemToMove(MoveInfo info);
  // With nothing to move, it calls back at once.
  void StartMove(Action onMoveFinished);
  bool GetMoveState() const { return _isMoved; }

  void OnItemMoveFinihed();
  // Once a frame: starts the moves whose delay is over.
  void Update();

 private:
  void StartDueMoves(float elapsed);

  // The moves that have not begun.
  std::vector<MoveInfo> _list;
  int _itemToMove = 0;
  Action _callback;
  // The last frame whose time has been taken off the delays.
  int64_t _countedFrame = -1;
  bool _isMoved = false;
};

}  // namespace bw
