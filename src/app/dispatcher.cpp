/*
 * Swaps the queued actions out under the lock and runs them after releasing it, so a running
 * action may itself call Invoke.
 */
#include "app/dispatcher.h"

#include "base/log.h"

namespace bw {

void Dispatcher::Invoke(Action action) {
  const std::scoped_lock lock(_mutex);
  _actions.push_back(std::move(action));
}

void Dispatcher::OnUpdate() {
  std::vector<Action> batch;
  {
    const std::scoped_lock lock(_mutex);
    batch.swap(_actions);
  }
  for (const Action& action : batch) Log::Guard(action);
}

}  // namespace bw
