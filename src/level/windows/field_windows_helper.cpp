/*
 * Steps through queued actions, most of which open a window or note one for the map. An action
 * that is not the last has to lead to ShowNextWindow, at once or from its window's callback, or
 * the sequence stops there. A victory's last action calls FinalLoad, which starts another battle
 * or returns to the map. A loss, the offer of moves and the question about leaving do not use the
 * queue.
 */
#include "level/windows/field_windows_helper.h"

#include "app/app_controller.h"
#include "base/log.h"
#include "engine/scene/binder.h"
#include "events/rumble/royal_rumble_controller.h"
#include "events/rumble/royal_rumble_reward_window.h"
#include "events/side_levels/side_levels_controller.h"
#include "events/side_levels/side_levels_win_window.h"
#include "field/field_controller.h"
#include "level/windows/end_moves_window.h"
#include "level/windows/exit_window.h"
#include "progress/user_data_holder.h"
#include "server/mini_top/uid_mini_top_controller.h"
#include "shop/sales/sale_data_holder.h"
#include "ui/level_windows/loose_window.h"
#include "ui/level_windows/win_level_window.h"
#include "ui/map/game_to_map_windows_redirect.h"
#include "ui/rating/rate_window.h"
#include "ui/windows/windows_controller.h"

namespace bw {

namespace {

// The cast to a reference throws std::bad_cast if the window is of another class, so each
// WindowType must be paired with its own class.
template <class Window>
Window& Show(WindowType type) {
  return dynamic_cast<Window&>(*WindowsController::GetInstance().ShowWindow(type));
}

}  // namespace

void FieldWindowsHelper::Bind(Binder& bind) {
  bind.Anywhere(_taskController, "TaskController");
  std::vector<std::string> hidden;
  bind.Read(hidden, "hideOnWin");
  for (const std::string& name : hidden) bind.Anywhere(_hideOnWinWindowOpened.emplace_back(), name);
}

// An action is off the queue before it runs, so it may call this method again. Nothing happens
// when the queue is empty.
void FieldWindowsHelper::ShowNextWindow() {
  if (const Action next = _holder.GetNextItem()) next();
}

void FieldWindowsHelper::ShowStartWindows() {
  // The level's end is its busiest frame; the windows that can open then are better read now: the one that
  // crowns a win, with the cards of its top list, and the offer of more moves.
  WindowsController& windows = WindowsController::GetInstance();
  windows.PrepareWindow(AppController::GetInstance().IsSideLevel() ? WindowType::SideLevelsWin
                                                                   : WindowType::WinLevel);
  windows.PrepareWindow(WindowType::EndMoves);
  Log::Guard(UIDMiniTopController::Prepare);
  // Without a streak nothing is queued, and ShowNextWindow finds nothing to do. The reward is the
  // last item here, so its action does not step on.
  if (const int streak = RoyalRumbleController::Instance().GetRewardLevel(); streak > 0) {
    _holder.AddItem([streak] {
      Show<RoyalRumbleRewardWindow>(WindowType::RoyalRumbleReward).Init(*FieldController::Instance(), streak);
    });
  }
  ShowNextWindow();
}

void FieldWindowsHelper::ShowVictoryWindows(const EndBattleResult& endBattleResult) {
  UserDataHolder::ResetPricesOfTroubles();
  UserDataHolder::Session().PlayerWonLastTime = true;
  // Copied into a member because the actions read it after this call has returned, as one window
  // after another closes.
  _endBattleResult = endBattleResult;
  const AppController& app = AppController::GetInstance();
  _holder.AddItem([this, season = app.currentSeason, level = app.currentLevel] {
    GameToMapWindowsRedirect::SetShowChampionshipWindow(_endBattleResult, season, level);
    ShowNextWindow();
  });
  _holder.AddItem([this] {
    GameToMapWindowsRedirect::SetShowTreasureWindow(_endBattleResult.GetOpenedBagIndex(), _endBattleResult);
    ShowNextWindow();
  });
  // The sale window stays under the win window, which opens at once.
  _holder.AddItem([this] {
    SaleDataHolder::TryShowSaleWindow(false);
    ShowNextWindow();
  });
  // This action does not step on by itself. The rest of the queue waits until the win window calls
  // back.
  _holder.AddItem([this] { ShowWinWindow(); });
  _holder.AddItem([this] {
    GameToMapWindowsRedirect::SetShowItemFoundWindow(_endBattleResult);
    ShowNextWindow();
  });
  _holder.AddItem([this] { ShowAppRateWindow(); });
  // The flag is read when the action runs, not when it is queued, since the side level's win
  // window sets it in between. In an ordinary level it keeps its initial false, which leads to the
  // map.
  _holder.AddItem([this] { FinalLoad(_isGameNextScene); });
  for (const auto& node : _hideOnWinWindowOpened) node->SetActive(false);
  ShowNextWindow();
}

void FieldWindowsHelper::ShowWinWindow() {
  if (AppController::GetInstance().IsSideLevel()) return ShowSideLevelWinWindow();
  auto& window = Show<WinLevelWindow>(WindowType::WinLevel);
  window.Init(_endBattleResult);
  // The result does not matter here: whatever the player chose, the rest of the queue follows.
  window.AddCallback([this](VictoryWindowResult) { ShowNextWindow(); });
}

void FieldWindowsHelper::ShowSideLevelWinWindow() {
  auto& window = Show<SideLevelsWinWindow>(WindowType::SideLevelsWin);
  window.Init(_endBattleResult);
  window.AddCallback([this](VictoryWindowResult result) {
    const int progress = SideLevelsController::Instance().GetEventProgress();
    // Next leads to another battle only while progress is below MAX_PROGRESS. Once it equals
    // MAX_PROGRESS, Next returns to the map like any other choice.
    _isGameNextScene = result == VictoryWindowResult::Next && progress < SideLevelsController::MAX_PROGRESS;
    // Has to be set before the queue goes on, since its last action starts the battle.
    if (_isGameNextScene) AppController::GetInstance().currentSpecialLevel = progress;
    ShowNextWindow();
  });
}

void FieldWindowsHelper::ShowAppRateWindow() {
  // When there is no rating to ask for, the step is passed over at once, so the final load still
  // gets its turn.
  if (!UserDataHolder::IsCanShowRateWindow()) return ShowNextWindow();
  Show<RateWindow>(WindowType::Rate).Init([this] { ShowNextWindow(); });
}

void FieldWindowsHelper::ShowLooseWindows(bool defeat) {
  UserDataHolder::ResetPricesOfTroubles();
  Show<LooseWindow>(WindowType::LooseLevel).AddCallback(FinalLoad, defeat);
}

void FieldWindowsHelper::ShowEndMovesWindow(const AdditionalMovesInfo& addMovesInfo,
                                            const TaskController::Goals& tasks,
                                            std::function<void(EndMovesWindowResut)> callback) {
  Show<EndMovesWindow>(WindowType::EndMoves).Init(addMovesInfo, tasks, std::move(callback));
}

// Not once the level is decided or an offer is open: the level would be lost twice.
void FieldWindowsHelper::ShowExitLevelWindow() {
  if (!_taskController->CanLeave()) return;
  auto& window = Show<ExitWindow>(WindowType::LevelExit);
  window.Init(_taskController->GetTaskValues(), [this](bool leave) {
    if (leave) LeaveLevel();
  });
  // The field plays on behind the question.
  _taskController->OnLevelWin.Subscribe(&window, &ExitWindow::OnWindowClose);
  // Both events call OnWindowClose rather than CloseWindow, so a withdrawn question gives no
  // answer and LeaveLevel does not run.
  _taskController->OnLevelLoose.Subscribe(&window, &ExitWindow::OnWindowClose);
}

void FieldWindowsHelper::LeaveLevel() {
  // Asked a second time because the level may have been decided between the opening of the
  // question and its answer.
  if (!_taskController->CanLeave()) return;
  _taskController->ReportLevelLeft();
  UserDataHolder::Session().statisticsPlayerReplay = true;
  RoyalRumbleController::Instance().ResetProgress();
  ShowLooseWindows(false);
}

void FieldWindowsHelper::FinalLoad(bool playOn) {
  if (!playOn) return TaskController::ReturnToMap();
  AppController::GetInstance().StartBattle();
}

}  // namespace bw
