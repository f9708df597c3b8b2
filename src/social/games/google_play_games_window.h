#pragma once

#include "ui/windows/window_with_close_button.h"

namespace bw {

class TextLocalizator;

// Signs in to the games service, and leads to its list of achievements.
class GooglePlayGamesWindow : public WindowWithCloseButton {
 public:
  void UpdateAchievementsButton(bool turnOn) const;
  void OnButtonClosePressed() override;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnLoginButtonPressed();
  void ShowAchievements();

  Ref<TextLocalizator> _messageText;
  Ref<Node> _indicator;
  Ref<Node> _lockIcon;
  Ref<Button> _loginButton;
  Ref<Button> _achievementsButton;
};

}  // namespace bw
