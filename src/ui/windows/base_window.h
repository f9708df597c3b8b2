#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace bw {

class WindowsController;

// The component at the root of every window's template. A window listens to its buttons from OnEnable, so it
// takes no taps and follows no events while another one covers it.
class BaseWindow : public Component {
 public:
  void SetController(WindowsController& controller);
  // Leaves the stack, calls OnWindowCloseCallback, and is destroyed once it has faded. A second call does
  // nothing.
  void OnWindowClose();
  bool IsClosing() const { return _isClosing; }
  // It or its prizes are still coming in, or it is already going out.
  bool IsAnimating() const;

  // Not called when a screen change destroys the window.
  std::function<void(BaseWindow&)> OnWindowCloseCallback;

 private:
  // For a window that plays something of its own, which will end without the player.
  virtual bool IsShowPlaying() const { return false; }

  Ref<WindowsController> _windowsController;
  bool _isClosing = false;
};

}  // namespace bw
