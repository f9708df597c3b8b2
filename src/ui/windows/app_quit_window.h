/*
 * Declares the quit question, in which the close button counts as declining and ends in
 * CloseWindow(false).
 */
#pragma once

#include "ui/windows/window_with_close_button.h"

namespace bw {

// Asks whether to leave the game.
class AppQuitWindow : public WindowWithCloseButton {
 public:
  // Only stores the callback, so call it before the player can answer.
  void Init(std::function<void(bool)> callback) { _callback = std::move(callback); }
  void OnConfirmButtonPressed();
  void OnDeclineButtonPressed() { CloseWindow(false); }
  void OnButtonClosePressed() override { OnDeclineButtonPressed(); }
  void CloseWindow(bool result);

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;

  Ref<Button> _confirmButton;
  std::function<void(bool)> _callback;
};

}  // namespace bw
