/*
 * Gathers a batch of item moves, counts them at the start, takes each frame's time off their
 * delays and sets off those that are due. Arrivals count down to the callback.
 */
#include "field/items_move_controller.h"

#include <algorithm>
#include <utility>

#include "engine/services.h"
#include "field/items/moving_item.h"

namespace bw {

void ItemsMoveController::Prepare() {
  if (!_isMoved) _list.clear();
}

void ItemsMoveController::AddItemToMove(MoveInfo info) {
  if (_isMoved) return;
  const auto earlier = std::ranges::find(_list, info.Item, &MoveInfo::Item);
  if (earlier == _list.end()) {
    _list.push_back(std::move(info));
  } else {
    *earlier = std::move(info);
  }
}

void ItemsMoveController::StartMove(Action onMoveFinished) {
  if (_isMoved) return;
  if (_list.empty()) return CallOnce(onMoveFinished);
  _callback = std::move(onMoveFinished);
  // Counted before any move starts, because a started move leaves the list while its arrival is
  // still awaited.
  _itemToMove = static_cast<int>(_list.size());
  _isMoved = true;
  StartDueMoves(0);
  // The frame of the start counts towards the delays, whether the field's update has run in it yet or not.
  _countedFrame = Time::Frame();
  StartDueMoves(Time::Delta());
}

void ItemsMoveController::Update() {
  if (!_isMoved || std::exchange(_countedFrame, Time::Frame()) == Time::Frame()) return;
  StartDueMoves(Time::Delta());
}

void ItemsMoveController::StartDueMoves(float elapsed) {
  for (MoveInfo& move : _list) {
    // With a delay of 0.05 and frames of 0.02, the item sets off in the third frame, the starting
    // one included.
    move.Delay -= elapsed;
    if (move.Delay <= 0) move.Item->Move(move.Position, *this);
  }
  std::erase_if(_list, [](const MoveInfo& move) { return move.Delay <= 0; });
}

void ItemsMoveController::OnItemMoveFinihed() {
  if (!_isMoved || --_itemToMove > 0) return;
  // Cleared first, so that the callback can already gather and start the next batch.
  _isMoved = false;
  CallOnce(_callback);
}

}  // namespace bw
