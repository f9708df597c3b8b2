/*
 * Counts wins towards the flower, pays checkpoints and decides which window to show. A win is
 * saved at once and remembered in a flag; the next panel to be created takes that flag, animates
 * the win and reports back, and only then does the reward window open.
 */
#include "events/flower/flower_event_controller.h"

#include "events/flower/flower_event_gui_controller.h"
#include "events/flower/flower_event_info_window.h"
#include "events/flower/flower_event_reward_window.h"
#include "progress/user_data_holder.h"
#include "ui/windows/windows_controller.h"

namespace bw {

void FlowerEventController::NewLevelWin() {
  if (!CountsWins()) return;
  FlowerEventData& data = _dataHolder.Data;
  // The count goes up before the search, and only an exact match pays: with a checkpoint at 5, the
  // win that moves 4 to 5 earns it and the next one does not.
  if (const int reached = FindCheckpoint(data.Checkpoints, ++data.LevelsCompleted); reached >= 0)
    UserDataHolder::Award(CreateRewardData(data.Checkpoints[reached]));
  _isLevelWin = true;
  _dataHolder.WriteData();
}

void FlowerEventController::TryToOpenEventInfoWindow() {
  FlowerEventData& data = _dataHolder.Data;
  if (data.TimeLeft <= TimeSpan::FromSeconds(1)) return;
  const bool isComplete = data.LevelsCompleted >= MAX_PROGRESS;
  const int stage = data.EventInfoShowStage;
  const bool isDue = isComplete ? stage == 1 : stage == 0 && IsEventAvailable();
  if (!isDue) return;
  // The window gets the stage as it was before the increment, 0 for the briefing or 1 for the
  // congratulation.
  WindowsController::GetInstance()
      .ShowWindow<FlowerEventInfoWindow>(WindowType::FlowerEventBriefing)
      ->Init(stage);
  ++data.EventInfoShowStage;
  _dataHolder.WriteData();
}

void FlowerEventController::SkipBriefing() {
  if (_dataHolder.Data.EventInfoShowStage > 0) return;
  _dataHolder.Data.EventInfoShowStage = 1;
  _dataHolder.WriteData();
}

void FlowerEventController::OnGuiControllerCreated(FlowerEventGUIController& guiController) {
  // Taking the flag clears it, so a later panel does not animate the same win again.
  const bool afterLevelWin = std::exchange(_isLevelWin, false);
  if (afterLevelWin) {
    guiController.OnProgressAnimationComplete.Subscribe(
        this, &FlowerEventController::OnGuiControllerAnimationComplete);
  }
  guiController.Init(_dataHolder.Data.LevelsCompleted, GetTimeLeft(), afterLevelWin);
}

void FlowerEventController::OnGuiControllerAnimationComplete() const {
  const int reached = FindCheckpoint(GetCheckpointsInfo(), _dataHolder.Data.LevelsCompleted);
  if (reached < 0) return;
  WindowsController::GetInstance()
      .ShowWindow<FlowerEventRewardWindow>(WindowType::FlowerEventReward)
      ->Init(reached);
}

}  // namespace bw
