#pragma once

#include <vector>

#include "app/text/lang_element.h"
#include "social/invites/invite_window.h"
#include "ui/windows/base_window.h"

namespace bw {

class Button;
class SignInInvitation;
class TaskPanelController;
class Text;
class UIMiniTopStart;

// What the two windows about one level, its start and its win, have in common: the level's number, a score,
// stars and goals.
class BaseLevelWindow : public BaseWindow {
 public:
  // For a live event's panel, which takes the friends' place.
  void HideMiniTop();
  void ShowMiniTop();

 protected:
  void Bind(Binder& bind) override;
  void OnEnable() override;

  // Takes the level that is being played, or is about to be.
  void TakeCurrentLevel();
  void RefreshTexts(LangElement header, int score);
  // Reached goals are ticked; others show their targets.
  void RefreshGoals(bool reached);
  // Fills the friends' panel from the cache.
  void RefreshMiniTop();
  // Shows it to a player who is online and has signed in, and to any other the invitation to sign in.
  void RefreshDynamicMinitop();
  virtual void RefreshStarsGraphics(int stars);
  virtual void OnCloseButtonPressed() = 0;

  int _season = 0;
  int _level = 0;
  InviteWindowAnalytics _inviteOrigin = InviteWindowAnalytics::StartGame;

 private:
  void OnLoginDialogueClosed();

  std::vector<Ref<Node>> _stars;
  Ref<Text> _header;
  Ref<Text> _scoreText;
  Ref<TaskPanelController> _goals;
  Ref<Button> _closeButton;
  Ref<UIMiniTopStart> _miniTop;
  Ref<Button> _inviteButton;
  Ref<SignInInvitation> _invitation;
  bool _miniTopHidden = false;
};

}  // namespace bw
