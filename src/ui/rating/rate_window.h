#pragma once

#include <vector>

#include "ui/windows/window_with_close_button.h"

namespace bw {

class RateWindowButton;

// Asks for one to five stars. A good rating leads to the game's store page, a poor one to a mail to support.
class RateWindow : public WindowWithCloseButton {
 public:
  // The callback runs just before the window closes.
  void Init(Action callback) { _callback = std::move(callback); }

  void RateWasPressed(int buttonWeight);
  void SendLetter();
  void OnButtonLaterPressed();
  void OnButtonClosePressed() override { OnButtonLaterPressed(); }
  void CloseWindow();

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void RefreshStarsGraphics(int weight) const;
  Routine AnimateHollowStars();

  Ref<Button> _likeButton;
  std::vector<Ref<RateWindowButton>> _starsButtons;
  Ref<Node> _starsBack;
  // 0 until a star is chosen.
  int _rateResult = 0;
  Action _callback;
};

}  // namespace bw
