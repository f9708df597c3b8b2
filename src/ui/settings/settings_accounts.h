#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "social/social_network_type.h"

namespace bw {

class AccountSwitcher;
class AvatarView;
class Button;
class Text;

// The settings window's lower rows: who is signed in, and the buttons to the game's pages on the networks,
// which sign in on the way.
class SettingsAccounts : public Component {
 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;

  void RefreshGraphics();
  void RefreshIsAuthed();
  void OnFacebookButtonPressed();
  void OnAppleButtonPressed();
  void VisitGamePage(SocialNetworkType network);

  Ref<AccountSwitcher> _switcher;
  Ref<Node> _socialPanelRu;
  Ref<Node> _socialPanelEn;
  Ref<Node> _profileRow;
  Ref<AvatarView> _socialAvatar;
  Ref<Text> _socialProfileText;
  Ref<Text> _socialIcon;
  Ref<Button> _logoutButton;
  Ref<Button> _vkButton;
  Ref<Button> _okButton;
  std::vector<Ref<Button>> _facebookButtons;
  std::vector<Ref<Button>> _instagramButtons;
};

}  // namespace bw
