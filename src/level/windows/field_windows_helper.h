#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "level/task_controller.h"
#include "level/windows/windows_sequence_holder.h"
#include "progress/end_battle_result.h"

namespace bw {

// Decides which windows the level screen shows, and in what order, when a level starts, is won, is lost or is
// left. Each closing sequence ends by leaving the screen.
class FieldWindowsHelper : public Component {
 public:
  void ShowStartWindows();
  void ShowVictoryWindows(const EndBattleResult& endBattleResult);
  // It is no defeat when the player chose to leave.
  void ShowLooseWindows(bool defeat);
  void ShowEndMovesWindow(const AdditionalMovesInfo& addMovesInfo, const TaskController::Goals& tasks,
                          std::function<void(EndMovesWindowResut)> callback);
  // Nothing happens once the level is decided. A question that is open by then is withdrawn.
  void ShowExitLevelWindow();

 private:
  void Bind(Binder& bind) override;

  void ShowNextWindow();
  void ShowWinWindow();
  void ShowSideLevelWinWindow();
  void ShowAppRateWindow();
  void LeaveLevel();
  static void FinalLoad(bool playOn);

  Ref<TaskController> _taskController;
  std::vector<Ref<Node>> _hideOnWinWindowOpened;
  WindowsSequenceHolder _holder;
  EndBattleResult _endBattleResult;
  bool _isGameNextScene = false;
};

}  // namespace bw
