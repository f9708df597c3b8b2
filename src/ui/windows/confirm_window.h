#pragma once

#include "social/social_network_type.h"
#include "ui/windows/window_with_close_button.h"

namespace bw {

class Button;

// Asks before the game leaves for a social network.
class ConfirmWindow : public WindowWithCloseButton {
 public:
  // Throws for a value that is no network.
  void Init(SocialNetworkType GoingType, Action YesCallback);

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnConfirmPressed();

  Ref<Button> _confirmButton;
  Ref<Node> _networkIcons;
  Action _buttonYesClick;
};

}  // namespace bw
