#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/ref.h"

namespace bw {

using Action = std::function<void()>;

// Calls a completion callback, if there is one, after emptying its slot: the callback may well start the next
// operation, which stores a new callback in the same slot.
template <class... Params, class... Args>
void CallOnce(std::function<void(Params...)>& slot, Args&&... args) {
  if (const auto callback = std::exchange(slot, nullptr)) callback(std::forward<Args>(args)...);
}

// The part of an Event that does not depend on its arguments.
class EventBase {
 public:
  // Removes every handler of the owner. One that a running raise has not reached yet is not called.
  void Unsubscribe(const Tracked* owner);
  bool HasHandlers() const;

 protected:
  struct Subscription {
    Ref<const Tracked> owner;
  };
  using Subscriptions = std::vector<std::shared_ptr<Subscription>>;

  EventBase();
  EventBase(const EventBase&) = delete;
  EventBase& operator=(const EventBase&) = delete;
  ~EventBase();

  void Add(std::shared_ptr<Subscription> subscription);
  void ForEach(const std::function<void(Subscription&)>& call) const;

  Subscriptions _subscriptions;
};

// Calls its handlers in order of subscription. A handler may subscribe and leave during a raise; newcomers
// wait for the next one. A subscription dies with its owner.
template <class... Args>
class Event : public EventBase {
 public:
  using Handler = std::function<void(Args...)>;

  void Subscribe(const Tracked* owner, Handler handler) {
    Add(std::make_shared<Entry>(Entry{{owner}, std::move(handler)}));
  }

  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  void Subscribe(Owner* owner, Method method) {
    Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }

  void Raise(Args... args) const {
    if (_subscriptions.empty()) return;
    ForEach([&](Subscription& subscription) { static_cast<Entry&>(subscription).handler(args...); });
  }

 private:
  struct Entry : Subscription {
    Handler handler;
  };
};

}  // namespace bw
