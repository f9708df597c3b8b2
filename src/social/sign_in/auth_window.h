#pragma once

#include <functional>
#include <vector>

#include "social/auth_window_docking.h"
#include "social/social_network_type.h"
#include "ui/windows/window_with_close_button.h"

namespace bw {

struct LoginResponse;
class Text;

// Lets the player pick a network. Given a menu callback it also signs in and shows how that goes, and calls
// the menu callback, once, when the player is done. Without one it only hands the choice over and closes.
class AuthWindow : public WindowWithCloseButton {
 public:
  // None when the player has closed the window.
  using NetworkCallback = std::function<void(SocialNetworkType)>;

  // Opens a new window on top, and notes the reason in the session.
  static AuthWindow& Show(NetworkCallback callback, AuthWindowDocking reason, Action menuCallback);

  void Init(NetworkCallback callback, AuthWindowDocking parrentReason, Action menuCallback = {});
  void OnSocialNetworkButtonPressed(SocialNetworkType type);
  void OnButtonClosePressed() override;
  // Closes and hands the network over, with no reward and no menu callback.
  void SimpleCloseWindow(SocialNetworkType type);

  void ShowAttemptIndication(bool visible, SocialNetworkType type);
  void ShowSuccessIndication(SocialNetworkType type);

 private:
  struct NetworkButton {
    Ref<Button> button;
    SocialNetworkType network;
  };

  void Bind(Binder& bind) override;
  void OnEnable() override;

  void RefreshNetworks();
  void PressNetwork(SocialNetworkType type);
  void BeginLoginAttempt(SocialNetworkType type);
  void OnLoginFinished(const LoginResponse& response);
  void OnConfirmButtonPressed();
  void CloseWindow(SocialNetworkType type);
  void ShowReward();
  bool IsFromMenu() const;

  std::vector<NetworkButton> _networkButtons;
  Ref<Button> _skipButton;
  Ref<Button> _confirmButton;
  Ref<Text> _mainDialogue;
  Ref<Text> _attemptText;
  Ref<Text> _successText;
  Ref<Node> _rewardGroup;
  Ref<Node> _ruGroup;
  Ref<Node> _enGroup;
  Ref<Node> _loginGroup;
  Ref<Node> _attemptGroup;
  Ref<Node> _successGroup;

  NetworkCallback _callback;
  Action _fromMenuCallback;
  AuthWindowDocking _myParentReason = AuthWindowDocking::Other;
  SocialNetworkType _lastAttempt = SocialNetworkType::None;
  bool _rewardIsNeeded = false;
};

}  // namespace bw
