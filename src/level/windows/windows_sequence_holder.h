#pragma once

#include <deque>

#include "base/event.h"

namespace bw {

// A first-in, first-out queue of actions that each show a window.
class WindowsSequenceHolder {
 public:
  void AddItem(Action action) { _sequence.push_back(std::move(action)); }

  // Empty when none is left.
  Action GetNextItem() {
    if (_sequence.empty()) return nullptr;
    Action next = std::move(_sequence.front());
    _sequence.pop_front();
    return next;
  }

 private:
  std::deque<Action> _sequence;
};

}  // namespace bw
