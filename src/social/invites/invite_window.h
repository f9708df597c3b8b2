#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "social/contract/social_profile.h"
#include "social/contract/social_requests.h"
#include "ui/windows/window_with_close_button.h"

namespace bw {

class FriendInviteNode;
class Grid;
class ScrollView;
class TextLocalizator;
class Toggle;
class UIBaseShareIndication;

enum class InviteWindowMode { Invite = 0, Request = 1 };
// Where the player asked to invite friends from.
enum class InviteWindowAnalytics { AddFriendClick = 0, PopupScreen = 1, StartGame = 2, WinGame = 3 };

// Sends the ticked friends an invitation to the game or, to those who play, a request for a life. With no
// friends to show it offers to sign in.
class InviteWindow : public WindowWithCloseButton {
 public:
  // Set by whoever starts an invitation, back to the map's button by every close of an invite window. Kept
  // for the reports; nothing in the game depends on it.
  static inline InviteWindowAnalytics openedFrom = InviteWindowAnalytics::AddFriendClick;

  // The callback learns, once, whether anything was sent.
  void Init(std::function<void(bool)> callback, InviteWindowMode mode);
  void ShowFriends(const std::vector<SocialProfile>& profiles);
  void OnButtonClosePressed() override { CloseWindow(false); }

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnUpdate() override;

  std::vector<SocialProfile> SelectProfiles() const;
  std::vector<std::string> SelectedIds() const;
  void ShowLoginGroup(bool visible);
  void Slide(int direction);
  void OnInviteButtonPressed();
  void AskOnVk(std::vector<std::string> ids);
  void OnFriendsRequestOrInviteFinished(bool success, const InviteDataPtr& data);
  void OnLoginButtonPressed();
  void CloseWindow(bool result);

  Ref<ScrollView> _inviteNodesScroll;
  Ref<Grid> _grid;
  Ref<Button> _leftButton;
  Ref<Button> _rightButton;
  Ref<Toggle> _selectAllToggle;
  Ref<Button> _inviteButton;
  Ref<TextLocalizator> _inviteLabel;
  Ref<UIBaseShareIndication> _indication;
  Ref<Node> _inviteGroup;
  Ref<Node> _loginGroup;
  Ref<Node> _loginOffer;
  Ref<Node> _loadingIndicator;
  Ref<TextLocalizator> _header;
  Ref<Button> _loginButton;
  int _rows = 2;
  float _slideDuration = 1;

  std::vector<Ref<FriendInviteNode>> _nodes;
  std::function<void(bool)> _callback;
  InviteWindowMode _mode = InviteWindowMode::Invite;
  InviteDataPtr _inviteData;
  float _scrollDelta = 0;
  Tween _slide;
  bool _startLogin = false;
};

}  // namespace bw
