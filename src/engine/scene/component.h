#pragma once

#include <type_traits>
#include <vector>

#include "base/event.h"
#include "base/geometry.h"
#include "base/ref.h"
#include "engine/routines/routine.h"

namespace bw {

class Binder;
class Node;

// One behaviour of a node. Its hooks run in this order: Bind and OnCreate once, also on an inactive node;
// OnEnable each time it comes to life; OnStart once, before its first update; OnUpdate every frame; OnDisable
// each time it stops; OnDestroy once. What a hook throws is logged, and the game goes on.
class Component : public Tracked {
 public:
  Component();
  virtual ~Component();

  Node& GetNode() const { return *_node; }
  // Shows or hides the whole node.
  void SetActive(bool active) const;

  // Switches this component alone. Its routines go on.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return _enabled; }
  // Enabled, on a node that is active all the way up.
  bool IsLive() const { return _live; }

  // Runs the routine up to its first wait. It stops when the node is deactivated or destroyed, and does not
  // start on an inactive node.
  RoutineHandle StartRoutine(Routine routine);
  RoutineHandle After(float seconds, Action action);
  void StopAllRoutines();

 protected:
  // Takes children and settings from the template. Every component of the template exists by now.
  virtual void Bind(Binder&) {}
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Runs only when the node is about to be drawn: the place for purely cosmetic motion.
  virtual void OnPrepareDraw() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // Subscribes until this component is next disabled. Call it from OnEnable.
  template <class... Args>
  void Listen(Event<Args...>& event, std::type_identity_t<std::function<void(Args...)>> handler) {
    event.Subscribe(&_enabledSpan, std::move(handler));
  }

  template <class... Args, class Self, class... Params>
  void Listen(Event<Args...>& event, void (Self::*method)(Params...)) {
    Listen(event, [self = static_cast<Self*>(this), method](Args... args) { (self->*method)(args...); });
  }

  // Lets a component that has nothing to do sleep through the frames.
  void SetUpdating(bool updating);

 private:
  friend class Node;
  friend class Scene;

  // Private, since a component that does not override it is taken off the update list here.
  virtual void OnUpdate() { SetUpdating(false); }

  void RefreshLive();
  void RefreshUpdateSlot();

  Node* _node = nullptr;
  Tracked _enabledSpan;
  std::vector<RoutineHandle> _routines;
  int _updateSlot = -1;
  bool _enabled = true;
  bool _created = false;
  bool _live = false;
  bool _started = false;
  bool _updating = true;
};

}  // namespace bw
