#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/routines/routine.h"

namespace bw {

// Lets a routine wait for a completion callback, which may also come at once or after the routine has
// stopped.
//
//   const Answer<std::string> reply;
//   server.Ask(reply.Receiver());
//   co_await reply.Arrival();
template <class T>
class Answer {
 public:
  std::function<void(const T&)> Receiver() const {
    return [slot = _slot](const T& value) { *slot = value; };
  }
  Wait Arrival() const {
    return Until([slot = _slot] { return slot->has_value(); });
  }

  const T& operator*() const { return _slot->value(); }
  const T* operator->() const { return &_slot->value(); }

 private:
  std::shared_ptr<std::optional<T>> _slot = std::make_shared<std::optional<T>>();
};

}  // namespace bw
