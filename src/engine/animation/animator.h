#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace bw {

struct AnimationSet;
struct AnimationState;
class Pose;

// Plays keyframed states on the nodes below it; docs/templates.md describes the data. Time stands still while
// the node is hidden, and whatever is set meanwhile is kept. A state's events fire in order however long the
// frame, drawn or not; only leaving the state early drops the rest of them.
class Animator : public Component {
 public:
  Animator();
  ~Animator() override;

  // Playing the current state restarts it.
  void Play(std::string_view state);
  // Also calls back when the state has run to its end, or is left or restarted before that: exactly once
  // either way, and always from a later update.
  void Play(std::string_view state, Action onEnd);
  // Follows the transition of that trigger, or else plays the state of that name.
  void SetTrigger(std::string_view trigger);
  void SetInteger(std::string_view parameter, int value);
  int GetInteger(std::string_view parameter) const;
  // Back to the default state and the authored pose, with all parameters 0 and no callback owed.
  void Reset();

  bool HasState(std::string_view state) const;
  // Empty when no state is set.
  std::string_view CurrentState() const;
  // A state that does not loop is under way.
  bool IsBusy() const;

  // The keyed event's name and its argument, which may be empty.
  Event<std::string_view, std::string_view> OnEvent;

 private:
  void Bind(Binder& bind) override;
  void OnUpdate() override;
  void OnPrepareDraw() override;

  void Begin(const AnimationState* state);
  void Enter(const AnimationState* state);
  bool NeedsUpdates() const;
  void Advance(float seconds);
  bool FireNextEvent();
  void ApplyPose(float time);
  void RunEndCallbacks();

  const AnimationSet* _set = nullptr;
  const AnimationState* _state = nullptr;
  std::shared_ptr<Pose> _pose;
  std::vector<std::pair<std::string, int>> _parameters;
  Action _onEnd;
  std::vector<Action> _dueCallbacks;
  float _time = 0;
  double _idleSince = 0;
  size_t _nextEvent = 0;
  unsigned _entries = 0;
  bool _ended = false;
};

}  // namespace bw
