#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace bw {

class Animator;
class Button;
class FieldWindowsHelper;
class Image;
class LivesPanelController;
class SettingsPanelController;
class TaskController;
class TaskPanelController;
class Text;

// The level screen's head-up display: the level's number and backdrop, the warning of the last moves, and
// the way out.
class FieldGUIController : public Component {
 public:
  // Null outside the level screen.
  static FieldGUIController* Instance() { return _instance.Get(); }

  // The field calls this last when it starts; the level's opening windows follow.
  void Init();
  void PlayFiveMovesLeftAnimation();

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override { _instance = this; }
  void OnEnable() override;

  void OnMovesChanged(int moves);
  void RefreshSkin();
  void TryExit();

  static inline Ref<FieldGUIController> _instance;

  Ref<TaskController> _taskController;
  Ref<FieldWindowsHelper> _windowsHelper;
  Ref<Image> _backdrop;
  std::vector<std::string> _backdrops;
  Ref<Text> _levelNumber;
  Ref<Text> _stepsText;
  Ref<Animator> _movesAnimator;
  Ref<SettingsPanelController> _settingsPanel;
  Ref<LivesPanelController> _livesPanel;
  Ref<Node> _winBanner;
  Ref<TaskPanelController> _taskPanel;
  Ref<Button> _skinButton;
  Ref<Button> _exitButton;
  Color _redColor;
  int _shownMoves = 0;
};

}  // namespace bw
