/*
 * Plays one state at a time on the nodes below its own, handing the posing to a Pose that is made
 * when the state is first applied. A change of state goes through Begin, which queues the old end
 * callback, puts the old pose back and raises _entries; Advance compares that count to notice a
 * switch made by a hook or handler. Idle states take no updates, so OnPrepareDraw works out their
 * time from the clock. End callbacks wait in _dueCallbacks until OnUpdate has finished advancing.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/animation/pose.h"
#include "engine/resources/resources.h"
#include "engine/scene/binder.h"
#include "engine/services.h"

namespace bw {
namespace {

// Ends a frame's work on a ring of states that take no time.
constexpr int MAX_STATES_A_FRAME = 10'000;

AnimationSet ParseFor(const Binder& bind, Node& owner) {
  Json json = bind.Properties();
  if (json.Has("file")) {
    json = GetResources().GetJson(Format("animations/{0}.json", json.GetString("file")));
    json.Merge(bind.Properties());
  }
  AnimationSet set = AnimationSet::Parse(json);
  // Each track is tried on the real nodes here, because Pose's constructor silently leaves out a
  // track without a target.
  for (const AnimationState& state : set.states) {
    for (const AnimationTrack& track : state.tracks) {
      if (!Pose::FindTarget(track, owner))
        bind.Fail(Format("{0} cannot animate \"{1}\"", state.name, track.path));
    }
  }
  return set;
}

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Bind(Binder& bind) {
  // Keyed by the address of the properties, so animators bound to the same object parse and check
  // only once. A map never moves its elements, which keeps _set valid as others are added.
  auto& sets = GameLocal<std::map<const Json*, AnimationSet>>();
  auto set = sets.find(&bind.Properties());
  if (set == sets.end()) set = sets.emplace(&bind.Properties(), ParseFor(bind, GetNode())).first;
  _set = &set->second;
  // The pose is taken later, once the other components have set their nodes up.
  Begin(_set->Find(_set->defaultState));
}

void Animator::Play(std::string_view state) {
  Play(state, nullptr);
}

void Animator::Play(std::string_view state, Action onEnd) {
  const AnimationState* found = _set->Find(state);
  if (!found) Log::Error(Format("{0} has no animation \"{1}\"", GetNode().Path(), state));
  if (found) Enter(found);
  if (!onEnd) return;
  // Enter may have followed a parameter transition straight out of the found state. That state is
  // then already over, so the callback is due at once, as it is for an unknown name.
  if (found && _state == found) {
    _onEnd = std::move(onEnd);
  } else {
    _dueCallbacks.push_back(std::move(onEnd));
    SetUpdating(true);
  }
}

// The first fitting transition wins. A trigger that exists only for other states does nothing; it
// is not then tried as a state name.
void Animator::SetTrigger(std::string_view trigger) {
  bool known = false;
  for (const AnimationTransition& transition : _set->transitions) {
    if (transition.trigger != trigger) continue;
    if (transition.from.empty() || transition.from == CurrentState()) return Play(transition.to);
    known = true;
  }
  if (!known) Play(trigger);
}

void Animator::SetInteger(std::string_view parameter, int value) {
  // An unset parameter reads as 0, so setting it to 0 first follows no transition.
  if (GetInteger(parameter) == value) return;
  std::erase_if(_parameters, [parameter](const auto& entry) { return entry.first == parameter; });
  // Stored before any transition is followed, since Enter reads the parameters of the state it
  // arrives in.
  _parameters.emplace_back(parameter, value);
  for (const AnimationTransition& transition : _set->transitions) {
    if (transition.parameter != parameter || transition.equals != value) continue;
    if (transition.from.empty() || transition.from == CurrentState()) return Play(transition.to);
  }
}

int Animator::GetInteger(std::string_view parameter) const {
  const auto entry = std::ranges::find(_parameters, parameter, &std::pair<std::string, int>::first);
  return entry == _parameters.end() ? 0 : entry->second;
}

void Animator::Reset() {
  _parameters.clear();
  // Must be cleared before Begin, which would otherwise queue it as due.
  _onEnd = nullptr;
  _dueCallbacks.clear();
  Begin(_set->Find(_set->defaultState));
}

bool Animator::HasState(std::string_view state) const {
  return _set->Find(state) != nullptr;
}

std::string_view Animator::CurrentState() const {
  return _state ? std::string_view(_state->name) : std::string_view();
}

bool Animator::IsBusy() const {
  return _state && !_state->loop && !_ended;
}

void Animator::OnUpdate() {
  Advance(Time::Delta());
  RunEndCallbacks();
  // Decided last, because a callback may have played another state or queued more callbacks.
  SetUpdating(NeedsUpdates());
}

void Animator::OnPrepareDraw() {
  if (!_state || _ended) return;
  if (!_state->IsIdle()) return ApplyPose(_time);
  // A state of length 2 entered at 10 and drawn at 15 shows time 1.
  ApplyPose(static_cast<float>(std::fmod(Time::SinceStart() - _idleSince, _state->length)));
}

void Animator::Begin(const AnimationState* state) {
  if (_onEnd) _dueCallbacks.push_back(std::exchange(_onEnd, nullptr));
  const std::shared_ptr<Pose> oldPose = std::move(_pose);
  _state = state;
  _time = 0;
  _idleSince = Time::SinceStart();
  // The phase is drawn here and not when the pose is first drawn: drawing must take nothing from the
  // generator, or a drawn game would differ from an undrawn one.
  if (state && state->IsIdle() && state->scatter) _idleSince -= CosmeticRandom().Range(0.0f, state->length);
  _nextEvent = 0;
  _ended = false;
  // Counts restarts too, which comparing _state before and after would miss.
  ++_entries;
  SetUpdating(NeedsUpdates());
  // Comes last because restoring can show a node and run hooks that play another state. By now the
  // fields belong to the new state, and its pose is yet to be taken from the restored nodes.
  if (oldPose) oldPose->Restore();
}

void Animator::Enter(const AnimationState* state) {
  Begin(state);
  for (const AnimationTransition& transition : _set->transitions) {
    // Transitions from any state are not followed on entry, only when SetInteger changes the
    // value.
    if (transition.parameter.empty() || transition.from != state->name) continue;
    if (GetInteger(transition.parameter) == transition.equals) return Play(transition.to);
  }
}

bool Animator::NeedsUpdates() const {
  return !_dueCallbacks.empty() || (_state && !_ended && !_state->IsIdle());
}

void Animator::Advance(float seconds) {
  for (int round = 0; round < MAX_STATES_A_FRAME && _state && !_ended && !_state->IsIdle(); ++round) {
    // Time beyond the end is carried over: at 0.9 of length 1, a step of 0.3 poses and fires
    // events up to 1, then spends the remaining 0.2 on the next loop or state.
    const float reached = _time + seconds;
    _time = std::min(reached, _state->length);
    const unsigned entry = _entries;
    ApplyPose(_time);
    while (entry == _entries && FireNextEvent()) continue;
    // A state that a handler has entered starts with the next frame.
    if (entry != _entries || reached < _state->length) return;

    seconds = reached - _state->length;
    if (_state->loop) {
      _time = 0;
      _nextEvent = 0;
    } else if (_state->next.empty()) {
      _ended = true;
      if (_onEnd) _dueCallbacks.push_back(std::exchange(_onEnd, nullptr));
    } else {
      Play(_state->next);
    }
  }
}

bool Animator::FireNextEvent() {
  if (_nextEvent == _state->events.size() || _state->events[_nextEvent].time > _time) return false;
  // The index moves on before the event is raised: a handler that plays a state resets it to 0,
  // and a later increment would skip that state's first event.
  const AnimationEvent& event = _state->events[_nextEvent++];
  OnEvent.Raise(event.name, event.argument);
  return true;
}

void Animator::ApplyPose(float time) {
  if (!_pose) _pose = std::make_shared<Pose>(*_state, GetNode());
  // Showing a node runs hooks, and a hook may play another state.
  const std::shared_ptr<Pose> pose = _pose;
  pose->Apply(time);
}

void Animator::RunEndCallbacks() {
  // The list is swapped out first, so callbacks queued by a callback wait for the next update and
  // do not disturb this loop.
  for (const Action& callback : std::exchange(_dueCallbacks, {})) Log::Guard(callback);
}

}  // namespace bw
