/*
 * Keeps a label showing the time left for the side levels, and reports the closing of the window
 * to their controller.
 */
#include "events/side_levels/side_levels_briefing_window.h"

#include "engine/scene/binder.h"
#include "engine/widgets/text.h"
#include "events/countdown_text.h"
#include "events/side_levels/side_levels_controller.h"

namespace bw {

void SideLevelsBriefingWindow::Bind(Binder& bind) {
  WindowWithCloseButton::Bind(bind);
  bind.Child(_timerText, "Timer/Label");
}

void SideLevelsBriefingWindow::OnEnable() {
  WindowWithCloseButton::OnEnable();
  const auto showTime = [this](TimeSpan timeLeft) {
    std::string text = CountdownText(timeLeft);
    // Ticks that leave the wording unchanged do not touch the label.
    if (text != _timerText->GetText()) _timerText->SetText(std::move(text));
  };
  Listen(SideLevelsController::Instance().OnTimerTick, showTime);
  // Called once by hand, so that the label is right before the first tick comes.
  showTime(SideLevelsController::Instance().GetTimeLeft());
}

void SideLevelsBriefingWindow::OnButtonClosePressed() {
  OnWindowClose();
  SideLevelsController::Instance().OnBriefingWindowClosed();
}

}  // namespace bw
