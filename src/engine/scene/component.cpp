/*
 * Keeps a component's live state, its routines and its place in the scene's update list in step.
 * Changes to the component or its node arrive in RefreshLive, which runs the enable and disable
 * hooks on a real change alone. Routines run in the engine's scheduler, while their handles stay
 * here so that they can be stopped together.
 */
#include "engine/scene/component.h"

#include "base/log.h"
#include "engine/engine.h"

namespace bw {
namespace {

// Takes its parameters by value, so the coroutine frame owns the action through the wait.
Routine CallAfter(float seconds, Action action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

Component::Component() = default;
Component::~Component() = default;

void Component::SetActive(bool active) const {
  _node->SetActive(active);
}

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  RefreshLive();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!_node->IsActive()) {
    Log::Warning("A routine cannot start on the inactive node " + _node->Path());
    return {};
  }
  // Clears out ended handles at each start, or the list would grow for as long as the component
  // lives.
  std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
  return Engine::Get().scheduler.Start(std::move(routine), _routines);
}

RoutineHandle Component::After(float seconds, Action action) {
  return StartRoutine(CallAfter(seconds, std::move(action)));
}

void Component::StopAllRoutines() {
  if (_routines.empty()) return;
  // The list is emptied first, since freeing a routine can run code that comes back to it.
  for (const RoutineHandle& handle : std::exchange(_routines, {})) handle.Stop();
}

void Component::SetUpdating(bool updating) {
  if (_updating == updating) return;
  _updating = updating;
  RefreshUpdateSlot();
}

void Component::RefreshLive() {
  const bool live = _created && _enabled && _node->IsActive();
  if (live == _live) return;
  // Set before the hooks, so that a hook that switches the component again is compared with the
  // new state.
  _live = live;
  RefreshUpdateSlot();
  if (live) {
    if (!_started) Engine::Get().scene._unstarted.emplace_back(this);
    Log::Guard([this] { OnEnable(); });
  } else {
    // Ends the subscriptions made by Listen before OnDisable runs, so events raised in that hook
    // no longer reach them.
    _enabledSpan.ExpireReferences();
    Log::Guard([this] { OnDisable(); });
  }
}

void Component::RefreshUpdateSlot() {
  const bool listed = _updateSlot >= 0;
  if (listed == (_live && _started && _updating)) return;
  std::vector<Component*>& updates = Engine::Get().scene._updates;
  if (listed) {
    // Leaves a gap instead of erasing, since other components remember their index: with slot 3
    // emptied, slot 4 is still slot 4.
    updates[std::exchange(_updateSlot, -1)] = nullptr;
  } else {
    _updateSlot = static_cast<int>(updates.size());
    updates.push_back(this);
  }
}

}  // namespace bw
