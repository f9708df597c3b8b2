#pragma once

#include <string>
#include <vector>

#include "social/contract/social_profile.h"
#include "ui/windows/window_with_close_button.h"

namespace bw {

class Text;
class TextInput;
class VkInviteFriendNode;

// Where the invitations were asked for.
enum class VKInviteWindowDocking { Usual = 0, FromQuest = 1, Tutorial = 2 };

// Pages of VK friends who don't play yet, with a search. VK takes one invitation at a time, so each friend
// has a button; it stays off for the rest of the run once they have been invited.
class VkInviteWindow : public WindowWithCloseButton {
 public:
  // Shows these in place of the player's own friends.
  void ShowFriends(std::vector<SocialProfile> friends);
  // Kept for the opener; the window itself works the same from everywhere.
  void SetIsFromViralQuest(VKInviteWindowDocking docking, int completedTasks, bool isFromPaywall);
  void OnButtonClosePressed() override;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

  void FindFriends(const std::string& find);
  int LastPage() const;
  void TurnTo(int page);
  void RefreshButtons() const;
  void Invite(const std::string& id) const;

  Ref<Button> _leftButton;
  Ref<Button> _rightButton;
  Ref<Node> _parent;
  Ref<Node> _nobody;
  Ref<Text> _pageText;
  Ref<TextInput> _inputField;

  std::vector<SocialProfile> _invitableFriends;
  std::vector<SocialProfile> _findedFriends;
  std::vector<Ref<VkInviteFriendNode>> _nodes;
  std::string _lastFindText;
  int _page = 0;
  float _timer = 0;
  VKInviteWindowDocking _docking = VKInviteWindowDocking::Usual;
  int _completedTasks = 0;
  bool _isFromPaywall = false;
};

}  // namespace bw
