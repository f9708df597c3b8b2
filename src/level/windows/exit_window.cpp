/*
 * Asks one question and reports the answer as a bool: Quit gives true, Close and Stay give false.
 * Init has to hand over the callback before a button is pressed.
 */
#include "level/windows/exit_window.h"

#include "analytics/game_analytics.h"
#include "engine/scene/binder.h"
#include "engine/widgets/button.h"
#include "level/hud/task_panel_controller.h"

namespace bw {

void ExitWindow::Bind(Binder& bind) {
  bind.Child(_closeButton, "Close");
  bind.Child(_declineButton, "Stay");
  bind.Child(_confirmButton, "Quit");
  bind.Child(_goals, "Goals");
}

void ExitWindow::OnEnable() {
  Listen(_closeButton->OnClick, [this] { CloseWindow(false); });
  Listen(_declineButton->OnClick, [this] { CloseWindow(false); });
  Listen(_confirmButton->OnClick, [this] { CloseWindow(true); });
}

void ExitWindow::Init(const OrderedMap<TaskType, int>& tasks, std::function<void(bool)> callback) {
  _callback = std::move(callback);
  _goals->Init(tasks);
}

// The window closes first, so that a window opened by the callback, such as the one for a lost
// level, comes after it.
void ExitWindow::CloseWindow(bool result) {
  OnWindowClose();
  CallOnce(_callback, result);
  if (result) GameAnalytics::LogLevelEvent("exit_level");
}

}  // namespace bw
