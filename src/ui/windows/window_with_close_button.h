#pragma once

#include "ui/windows/base_window.h"

namespace bw {

class Button;

// A window that its child "Close" closes. A subclass's Bind and OnEnable call these first.
class WindowWithCloseButton : public BaseWindow {
 public:
  virtual void OnButtonClosePressed() { OnWindowClose(); }

 protected:
  void Bind(Binder& bind) override;
  void OnEnable() override;

  Ref<Button> CloseButtonUI;
};

}  // namespace bw
