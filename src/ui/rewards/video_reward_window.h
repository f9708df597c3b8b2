#pragma once

#include "ui/windows/window_with_close_button.h"

namespace bw {

// Confirms the supertile that a video has earned.
class VideoRewardWindow : public WindowWithCloseButton {
 public:
  // The callback runs after the window has closed. Each window keeps its own, so that two windows at once
  // cannot finish each other's reward.
  void VideoRewardInit(Action onCloseWindow) { _closeCallback = std::move(onCloseWindow); }

  void OnButtonClosePressed() override {
    OnWindowClose();
    CallOnce(_closeCallback);
  }

 private:
  Action _closeCallback;
};

}  // namespace bw
