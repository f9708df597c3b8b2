#pragma once

#include "ui/windows/base_window.h"

namespace bw {

class Button;

// Follows a level that was lost or left: back to the map, or once more.
class LooseWindow : public BaseWindow {
 public:
  // Calls back with true for another try. It is no defeat when the player chose to leave.
  void AddCallback(std::function<void(bool)> callback, bool defeat);
  void CloseWindow(bool replay);

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnBackButtonClick();
  void OnReplayButtonClick();

  Ref<Button> _backButton;
  Ref<Button> _replayButton;
  Ref<Button> _closeArea;
  std::function<void(bool)> _callback;
};

}  // namespace bw
