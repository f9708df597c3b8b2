#pragma once

#include "engine/scene/component.h"

namespace bw {

// How a post or a request is going: its child "Progress" while it is under way, and then a blinking "Success"
// or "Failed".
class UIBaseShareIndication : public Component {
 public:
  virtual void StartShare();
  void OnShareFinished(bool result);
  // The same for an indication that may have gone with its window, which only leaves a line in the log.
  static void OnShareFinished(const Ref<UIBaseShareIndication>& indication, bool result);

  // Raised when the blinking is over, with whether it was shared.
  Event<bool> OnShareAnimationFinished;
  // Tells the listeners without touching the icons.
  void FireOnShareAnimationFinished(bool result) { OnShareAnimationFinished.Raise(result); }

 protected:
  void Bind(Binder& bind) override;
  // Starts with nothing shown, whatever the window's template says.
  void OnCreate() override;
  virtual void OnShareAnimationEnds(bool result);

 private:
  void OnUpdate() override;
  void HideAll();

  Ref<Node> _progressGroup;
  Ref<Node> _success;
  Ref<Node> _failed;
  Ref<Node> _blinking;
  int _animationCounter = 0;
  bool _addAlpha = false;
};

}  // namespace bw
