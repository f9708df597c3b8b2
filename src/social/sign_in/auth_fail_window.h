#pragma once

#include "social/social_network_type.h"
#include "ui/windows/window_with_close_button.h"

namespace bw {

// A sign-in has failed: try again, or give up. Either callback runs after the window has closed.
class AuthFailWindow : public WindowWithCloseButton {
 public:
  // Opens a new window on top.
  static void Show(SocialNetworkType networkType, Action callbackRetry, Action callbackClose);

  void Init(SocialNetworkType networkType, Action callbackRetry, Action callbackClose);
  void OnButtonClosePressed() override { CloseAndCall(_onCloseCallback); }

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void CloseAndCall(Action& callback);

  Ref<Button> _retryButton;
  Ref<Node> _networkLogos;
  Action _onRetryCallback;
  Action _onCloseCallback;
};

}  // namespace bw
