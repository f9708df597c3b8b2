#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "social/social_network_type.h"

namespace bw {

class Button;

// Signs in and out on behalf of the window that it sits on. Meanwhile it shows the child "Busy" and disables
// the buttons listed in "locks". An answer that outlives the window is dropped.
class AccountSwitcher : public Component {
 public:
  // Calls back once the player is signed in on that network. It asks before leaving another one.
  void WhenSignedIn(SocialNetworkType network, Action then);
  void Logout();

  Event<> OnAccountChanged;

 private:
  void Bind(Binder& bind) override;
  void AuthBy(SocialNetworkType network, Action then);
  void SetBusy(bool busy);

  Ref<Node> _logoutIndication;
  // Hidden while a sign-in replaces an open session; the window shows it again when the account changes.
  Ref<Button> _logoutButton;
  std::vector<Ref<Button>> _lockedButtons;
  // Each window that signs in this way has its own line in the log.
  std::string _loginLogLine = "On Login Finished";
  Tween _timeout;
};

}  // namespace bw
