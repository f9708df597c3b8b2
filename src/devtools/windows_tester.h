#pragma once

#include "engine/scene/component.h"
#include "ui/windows/window_type.h"

namespace bw {

class Button;

// The screen with one button for each kind of window.
class WindowsTester : public Component {
 public:
  // Opens the kind as its template has it; a few that would be blank get test values.
  static void OnButtonPressed(WindowType type);

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnStart() override;

  Ref<Node> _content;
  Ref<Node> _windowPoint;
  Ref<Button> _exitButton;
};

}  // namespace bw
