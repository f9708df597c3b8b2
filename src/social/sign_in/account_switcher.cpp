#include "social/sign_in/account_switcher.h"

#include "base/log.h"
#include "engine/scene/binder.h"
#include "engine/widgets/button.h"
#include "social/integration.h"
#include "social/social_hub.h"
#include "ui/windows/confirm_window.h"
#include "ui/windows/windows_controller.h"

namespace bw {
namespace {

// Facebook's dialogs can be left without an answer.
constexpr float FACEBOOK_LOCK_SECONDS = 8;

}  // namespace

void AccountSwitcher::Bind(Binder& bind) {
  bind.Child(_logoutIndication, "Busy");
  bind.OptionalChild(_logoutButton, "Logout");
  bind.Read(_loginLogLine, "loginLogLine");
  std::vector<std::string> names;
  bind.Read(names, "locks");
  for (const std::string& name : names) {
    std::vector<Ref<Button>> buttons;
    bind.Children(buttons, name);
    _lockedButtons.insert(_lockedButtons.end(), buttons.begin(), buttons.end());
  }
}

void AccountSwitcher::WhenSignedIn(SocialNetworkType network, Action then) {
  if (!SocialHub().IsInternet()) return SocialHub().ShowNoInternetMessage();
  if (!SocialHub().IsLogined()) return AuthBy(network, std::move(then));
  if (SocialHub().GetCurrentType() == network) return then();
  // The hub signs out of the old network by itself.
  WindowsController::GetInstance()
      .ShowWindow<ConfirmWindow>(WindowType::Confirm)
      ->Init(network, [self = Ref(this), network, then] { self->AuthBy(network, then); });
}

// The safety lock starts with the sign-in itself: one started before the confirmation could run out while the
// player is still reading it, and the sign-in that followed would have none.
void AccountSwitcher::AuthBy(SocialNetworkType network, Action then) {
  SetBusy(true);
  if (_logoutButton && Integration::IsLogined()) _logoutButton->SetActive(false);
  if (network == SocialNetworkType::Facebook) {
    _timeout = Tween::Sequence(*this).AppendInterval(FACEBOOK_LOCK_SECONDS).OnComplete([this] {
      Log::Info("On Logout Finished");
      // The account rows, the avatar among them, are drawn again as the lock lifts.
      SetBusy(false);
    });
  }
  SocialHub().Login(network, [self = Ref(this), then](const LoginResponse& response) {
    if (!self) return;
    Log::Info(self->_loginLogLine);
    self->SetBusy(false);
    // Only a success goes on: a cancel inside a network's dialog answers 9, which is above 0 all the same.
    if (!response.IsSuccess()) return;
    then();
    if (self) self->OnAccountChanged.Raise();
  });
}

// The buttons stay locked until the network has let go, so that a sign-in cannot race the sign-out.
void AccountSwitcher::Logout() {
  SetBusy(true);
  SocialHub().Logout([self = Ref(this)] {
    SocialHub().OnLogoutFinished.Raise(true);
    if (self) self->SetBusy(false);
  });
}

void AccountSwitcher::SetBusy(bool busy) {
  _timeout.Kill();
  _logoutIndication->SetActive(busy);
  for (const auto& button : _lockedButtons) button->SetInteractable(!busy);
  if (!busy) OnAccountChanged.Raise();
}

}  // namespace bw
