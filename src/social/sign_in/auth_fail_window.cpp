/*
 * Offers a retry after a failed sign-in. Show opens the window and hands both callbacks to Init;
 * the retry and close buttons then each end in CloseAndCall with their own callback.
 */
#include "social/sign_in/auth_fail_window.h"

#include "engine/scene/binder.h"
#include "engine/widgets/button.h"
#include "ui/windows/windows_controller.h"

namespace bw {

void AuthFailWindow::Show(SocialNetworkType networkType, Action callbackRetry, Action callbackClose) {
  WindowsController::GetInstance()
      .ShowWindow<AuthFailWindow>(WindowType::AuthFail)
      ->Init(networkType, std::move(callbackRetry), std::move(callbackClose));
}

void AuthFailWindow::Bind(Binder& bind) {
  WindowWithCloseButton::Bind(bind);
  bind.Child(_retryButton, "Retry");
  bind.Child(_networkLogos, "Networks");
}

void AuthFailWindow::OnEnable() {
  WindowWithCloseButton::OnEnable();
  Listen(_retryButton->OnClick, [this] { CloseAndCall(_onRetryCallback); });
}

void AuthFailWindow::Init(SocialNetworkType networkType, Action callbackRetry, Action callbackClose) {
  // Logos are matched by node name, so for VK the child called "VK" is shown and its siblings are
  // hidden. Renaming a node in the scene would lose its logo.
  for (const auto& logo : _networkLogos->Children()) logo->SetActive(logo->Name() == NameOf(networkType));
  _onRetryCallback = std::move(callbackRetry);
  _onCloseCallback = std::move(callbackClose);
}

void AuthFailWindow::CloseAndCall(Action& callback) {
  OnWindowClose();
  CallOnce(callback);
}

}  // namespace bw
