/*
 * Runs the flower panel inside a level window. On start it reports to the event controller, which
 * calls Init back with the progress; Init either hides the panel or passes on to Show. Without a
 * fresh win Show sets everything at once. After one it goes back a step, moves the bar, grows the
 * flower if a checkpoint was reached, and finally returns the window's buttons and raises
 * OnProgressAnimationComplete.
 */
#include "events/flower/flower_event_gui_controller.h"

#include <algorithm>

#include "app/text/lang_manager.h"
#include "app/text/text_helper.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/tween/tween.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "events/flower/flower_event_controller.h"
#include "events/flower/flower_view.h"
#include "ui/level_windows/win_level_window.h"

namespace bw {
namespace {

constexpr int MAX_PROGRESS = FlowerEventController::MAX_PROGRESS;
constexpr float BAR_TIME = 2.5f;
constexpr float SHINING_TIME = 1.5f;

const std::vector<FlowerEventCheckpointInfo>& Checkpoints() {
  return FlowerEventController::Instance().GetCheckpointsInfo();
}

// The flower's stage is the number of checkpoints reached.
int GetFlowerProgress(int userProgress) {
  return static_cast<int>(
      std::ranges::count_if(Checkpoints(), [=](const auto& point) { return point.level <= userProgress; }));
}

std::string GetProgressText(int levelsToPrize) {
  return Format(LangManager::GetText(LangElement::flower_event_counter), levelsToPrize,
                TextHelper::GetCorrectCounterString(levelsToPrize, LangElement::levels_splitted));
}

}  // namespace

void FlowerEventGUIController::Bind(Binder& bind) {
  std::string window;
  bind.Read(window, "window");
  bind.Anywhere(_levelWindow, window);
  std::vector<std::string> hidden;
  bind.Read(hidden, "inactiveOnAnimation");
  for (const std::string& name : hidden) bind.Anywhere(_inactiveGuiOnAnimation.emplace_back(), name);
  bind.Child(_panel, "FlowerPanel");
  bind.Child(_progressBar, "Growth");
  bind.Child(_flower, "Flower");
  bind.Children(_checkpointsGO, "Checkpoint");
  bind.Child(_checkpointShining, "Shining");
  bind.Child(_progressText, "NextChest");
  bind.Child(_timerText, "Timer/Label");
}

void FlowerEventGUIController::OnEnable() {
  Listen(FlowerEventController::Instance().OnTimerTick, &FlowerEventGUIController::UpdateTimerText);
}

void FlowerEventGUIController::OnStart() {
  FlowerEventController::Instance().OnGuiControllerCreated(*this);
}

void FlowerEventGUIController::Init(int userProgress, TimeSpan timeLeft, bool afterLevelWin) {
  if (_inited) return;
  // The win is animated only in the win window; in another window the same progress is shown at
  // rest.
  const bool animated = afterLevelWin && dynamic_cast<WinLevelWindow*>(_levelWindow.Get());
  // The win that completes the flower is the last one shown.
  const bool isGrowing = userProgress < MAX_PROGRESS || (animated && userProgress == MAX_PROGRESS);
  // _inited stays unset on this path, because Show sets it itself and would return at once if it
  // were already set.
  if (isGrowing && timeLeft.WholeSeconds() >= 1 && FlowerEventController::Instance().IsEventAvailable())
    return Show(userProgress, timeLeft, animated);
  // Marks the refusal too, so a later Init or Show cannot bring the panel back.
  _inited = true;
  SetActive(false);
}

void FlowerEventGUIController::Show(int userProgress, TimeSpan timeLeft, bool animated) {
  if (std::exchange(_inited, true)) return;
  _userProgress = userProgress;
  _levelWindow->HideMiniTop();
  _panel->SetActive(true);
  // The highlight shows only the chest that this win reached, and stays on it.
  _checkpointShining->SetActive(false);
  PlaceMarkers();
  UpdateTimerText(timeLeft);
  if (animated) return StartUpdateProgressAnimation();
  UpdateProgress(userProgress);
}

void FlowerEventGUIController::PlaceMarkers() {
  _progressBar->SetMaxValue(MAX_PROGRESS);
  const float width = _checkpointShining->Parent()->ResolvedSize().x;
  for (size_t i = 0; i < std::min(_checkpointsGO.size(), Checkpoints().size()); ++i) {
    // Positions run from the middle of the bar: level 5 of 20 is a share of 0.25, which on a width
    // of 400 gives -100. The highlight later copies a marker's x as it is, so both need the same
    // origin.
    const float share = Clamp01(static_cast<float>(Checkpoints()[i].level) / MAX_PROGRESS);
    _checkpointsGO[i]->position.x = (share - 0.5f) * width;
  }
}

void FlowerEventGUIController::UpdateProgress(int userProgress) {
  UpdateCheckpointsProgress(userProgress);
  UpdateProgressText(userProgress);
  _progressBar->SetValue(static_cast<float>(userProgress));
}

void FlowerEventGUIController::UpdateCheckpointsProgress(int userProgress) {
  const int stage = GetFlowerProgress(userProgress);
  _flower->SetValue(stage, false);
  // Shows the chests still to be reached and hides markers that have no checkpoint. With three
  // checkpoints, four markers and stage 1, markers 1 and 2 stay. The stage is a count used as an
  // index, so the checkpoints must be in ascending order of level.
  for (int i = 0; i < std::ssize(_checkpointsGO); ++i)
    _checkpointsGO[i]->SetActive(i >= stage && i < std::ssize(Checkpoints()));
}

void FlowerEventGUIController::UpdateProgressText(int userProgress) {
  std::optional<int> nearest;
  for (const auto& checkpoint : Checkpoints()) {
    const int distance = checkpoint.level - userProgress;
    // Reached checkpoints give zero or less and are skipped. With levels 5, 12 and 20 and 7 wins,
    // the distances are -2, 5 and 13, so 5 is shown. When none is left the text is hidden.
    if (distance >= 1) nearest = std::min(distance, nearest.value_or(distance));
  }
  _progressText->SetActive(nearest.has_value());
  if (nearest) _progressText->SetText(GetProgressText(*nearest));
}

void FlowerEventGUIController::UpdateTimerText(TimeSpan timeLeft) {
  _timerText->SetText(GetTimerString(timeLeft));
}

std::string FlowerEventGUIController::GetTimerString(TimeSpan timeLeft) {
  // Only the two largest useful units appear: whole days alone from one day up, then hours with
  // minutes, then minutes with seconds. 5 hours 7 minutes becomes "05" and "07" in the pattern.
  if (const int days = timeLeft.Days(); days >= 1)
    return Format("{0} {1}", days, TextHelper::GetCorrectCounterString(days, LangElement::days_splitted));
  const auto pair = [](LangElement pattern, int first, int second) {
    return Format(LangManager::GetText(pattern), ToText(first, "D2"), ToText(second, "D2"));
  };
  if (timeLeft.Hours() >= 1)
    return pair(LangElement::hours_minutes_time_format, timeLeft.Hours(), timeLeft.Minutes());
  return pair(LangElement::minutes_seconds_time_format, timeLeft.Minutes(), timeLeft.Seconds());
}

// Tweens and not a routine: another window may cover this one, and the buttons must come back all the same.
void FlowerEventGUIController::StartUpdateProgressAnimation() {
  SetGuiActive(false);
  // Starts from the state before the win, so that the player sees the change happen.
  UpdateProgress(_userProgress - 1);
  const bool atCheckpoint = FindCheckpoint(Checkpoints(), _userProgress) >= 0;
  // The stage counts the reached checkpoints, so the newest one is at the stage minus one: with
  // levels 5, 12 and 20, win 12 gives stage 2 and marker 1.
  if (atCheckpoint) StartCheckpointAnimation(GetFlowerProgress(_userProgress) - 1);
  const auto target = static_cast<float>(_userProgress);
  Tween::Number(*this, target - 1, target, BAR_TIME, [this](float value) { _progressBar->SetValue(value); })
      .SetEase(Easing::InOutSine)
      .OnComplete([this, atCheckpoint] { OnBarArrived(atCheckpoint); });
}

void FlowerEventGUIController::StartCheckpointAnimation(int activeCheckpoint) {
  // There may be more checkpoints than markers; such a chest gets no highlight.
  if (activeCheckpoint >= std::ssize(_checkpointsGO)) return;
  _checkpointShining->position.x = _checkpointsGO[activeCheckpoint]->position.x;
  _checkpointShining->SetScale(0);
  _checkpointShining->SetActive(true);
  Tween::Scale(*_checkpointShining, 1, SHINING_TIME);
}

void FlowerEventGUIController::OnBarArrived(bool atCheckpoint) {
  UpdateProgressText(_userProgress);
  // The markers wait for OnFlowerGrown, as updating them here would hide the reached chest before
  // the flower has grown.
  if (atCheckpoint)
    return _flower->SetValue(GetFlowerProgress(_userProgress), true, [this] { OnFlowerGrown(); });
  UpdateCheckpointsProgress(_userProgress);
  FireOnProgressUpdateCompleted();
}

void FlowerEventGUIController::OnFlowerGrown() {
  UpdateCheckpointsProgress(_userProgress);
  // A full flower has nothing more to show, so the panel gives the window back the top part that
  // Show hid. The completion call below still has to run, or the buttons would stay hidden.
  if (_userProgress >= MAX_PROGRESS) {
    _levelWindow->ShowMiniTop();
    SetActive(false);
  }
  FireOnProgressUpdateCompleted();
}

void FlowerEventGUIController::SetGuiActive(bool isActive) {
  _isAnimating = !isActive;
  for (const auto& node : _inactiveGuiOnAnimation) node->SetActive(isActive);
}

void FlowerEventGUIController::FireOnProgressUpdateCompleted() {
  // The buttons return and IsAnimating turns false before listeners are told, so a listener that
  // opens a window finds this one already restored.
  SetGuiActive(true);
  OnProgressAnimationComplete.Raise();
}

}  // namespace bw
