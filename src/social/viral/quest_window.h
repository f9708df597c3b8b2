#pragma once

#include <vector>

#include "social/viral/viral_data_model.h"
#include "ui/windows/window_with_close_button.h"

namespace bw {

class Text;
class UIBaseShareIndication;

// The quest: win the first ten levels, sign in, share the game. The first and the last earn its reward.
class QuestWindow : public WindowWithCloseButton {
 public:
  // Runs after the window has closed.
  void AddCallback(Action callback) { _callback = std::move(callback); }
  void AddPlayMoreCallback(Action callback) { _playMoreCallback = std::move(callback); }
  // Opened because the player ran out of lives. The window looks and works the same.
  void SetPaywallDocking() { _fromPaywallDocking = true; }
  void OnButtonClosePressed() override { CloseWindow(); }
  void CloseWindow();
  // Counting the sign-in, which the quest no longer asks for, as done.
  static int GetCompletedTask(const ViralDataModel::ViralQuestData& data) {
    return 1 + data.Levels + data.Friends;
  }

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;

  void RefreshWindow();
  void ShareGame();
  void OnLoginButtonPressed();
  void OnLoginFinished();
  void OnQuestRewardToken();
  void PlayMore();

  // Levels, sign-in, sharing.
  std::vector<Ref<Node>> _checked;
  Ref<Button> _play10Button;
  Ref<Button> _loginButton;
  Ref<Button> _inviteButton;
  Ref<Button> _getButton;
  Ref<Text> _getButtonText;
  Ref<Text> _levelsDone;
  Ref<Text> _ingameFriends;
  Ref<Node> _fbIcon;
  // The picture that replaces Facebook's under the icon when Sign in with Apple stands in for it.
  std::string _appleIcon;
  Ref<UIBaseShareIndication> _shareInidcation;
  Action _callback;
  Action _playMoreCallback;
  bool _fromPaywallDocking = false;
  // Opened by the tutorial, which signs in for its own reason. No tutorial opens the quest yet.
  bool _tutorial = false;
};

}  // namespace bw
