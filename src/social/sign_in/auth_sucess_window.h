#pragma once

#include "ui/windows/window_with_close_button.h"

namespace bw {

// Welcomes a player who has signed in, with the gift that the first time brings.
class AuthSucessWindow : public WindowWithCloseButton {
 public:
  // The callback runs just before the window closes.
  void Init(bool firstTimeLogin, Action onClose);
  void OnButtonClosePressed() override;

 private:
  void Bind(Binder& bind) override;

  Ref<Node> _message;
  Ref<Node> _rewardIcon;
  Vec2 _messageAlone;
  Vec2 _messageWithReward;
  Action _onCloseCallback;
};

}  // namespace bw
