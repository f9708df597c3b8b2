#include "base/event.h"

#include <algorithm>

#include "base/log.h"

namespace bw {

EventBase::EventBase() = default;
EventBase::~EventBase() = default;

void EventBase::Unsubscribe(const Tracked* owner) {
  for (const auto& subscription : _subscriptions) {
    if (subscription->owner == owner) subscription->owner = nullptr;
  }
}

bool EventBase::HasHandlers() const {
  return std::ranges::any_of(_subscriptions, [](const auto& entry) { return entry->owner != nullptr; });
}

void EventBase::Add(std::shared_ptr<Subscription> subscription) {
  std::erase_if(_subscriptions, [](const auto& entry) { return !entry->owner; });
  _subscriptions.push_back(std::move(subscription));
}

void EventBase::ForEach(const std::function<void(Subscription&)>& call) const {
  // A handler may change the list, or destroy the event itself.
  const Subscriptions snapshot = _subscriptions;
  for (const auto& subscription : snapshot) {
    // One listener's fault must not cost the others their turn, nor the raiser what it does next, such as a
    // save.
    if (subscription->owner) Log::Guard([&] { call(*subscription); });
  }
}

}  // namespace bw
