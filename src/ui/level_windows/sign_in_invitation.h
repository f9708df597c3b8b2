#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "social/auth_window_docking.h"
#include "social/social_network_type.h"

namespace bw {

class Button;

// Stands in for the friends' panel until the player has signed in. Its buttons start the sign-in at once;
// "afterWin" says which of the two level windows it is under.
class SignInInvitation : public Component {
 public:
  // Raised when the player is done with the sign-in window.
  Event<> OnLoginDialogueClosed;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void PopUpAuthWindowAndStartLogin(SocialNetworkType network);

  std::vector<std::pair<SocialNetworkType, Ref<Button>>> _buttons;
  Ref<Node> _rewardGroup;
  bool _isAfterWin = false;
};

}  // namespace bw
