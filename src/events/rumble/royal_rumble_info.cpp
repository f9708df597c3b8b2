/*
 * Draws the streak as a bar, a handle and one highlighted prize, and moves them from one streak to
 * another. Both Init overloads end in Draw, which blends the two states by a share from 0 to 1.
 * The prize counts are filled in once on creation, while the countdown follows the controller's
 * ticks.
 */
#include "events/rumble/royal_rumble_info.h"

#include <cmath>

#include "engine/scene/binder.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "events/countdown_text.h"
#include "events/rumble/royal_rumble_controller.h"

namespace bw {
namespace {

// No streak and the first share the bar's start, and differ by the handle.
float BarValueOf(int level) {
  return level == 3 ? 1 : level == 2 ? 0.5f : 0;
}

// A count's parent also holds the picture of what is counted.
void ShowCounts(const std::vector<Ref<Text>>& labels, RoyalRumbleRewardType kind) {
  // The order of the labels gives the level: the first label stands for a streak of 1.
  for (int level = 1; const auto& label : labels) {
    const int count = RoyalRumbleController::Instance().GetRewards(level++).Get(kind);
    label->SetText(Format("x{0}", count));
    label->GetNode().Parent()->SetActive(count > 0);
  }
}

}  // namespace

void RoyalRumbleInfo::Bind(Binder& bind) {
  WindowWithCloseButton::Bind(bind);
  bind.Child(_progressBar, "Streak");
  bind.Child(_prizeMark, "Streak/Handle");
  bind.Children(_prizeBacks, "Back");
  bind.Children(_crossCounts, "CrossCount");
  bind.Children(_superlongCounts, "SuperlongCount");
  bind.Child(_closeArea, "CloseArea");
  bind.Child(_timerText, "Timer/Label");
  bind.Read(_animationTime, "animationTime");
}

void RoyalRumbleInfo::OnCreate() {
  ShowCounts(_crossCounts, RoyalRumbleRewardType::Cross);
  ShowCounts(_superlongCounts, RoyalRumbleRewardType::Superlong);
}

void RoyalRumbleInfo::OnEnable() {
  WindowWithCloseButton::OnEnable();
  Listen(_closeArea->OnClick, &RoyalRumbleInfo::OnButtonClosePressed);
  Listen(RoyalRumbleController::Instance().OnTimerTick, &RoyalRumbleInfo::UpdateTimerText);
  // Shows the time at once, since the next tick may be up to a second away.
  UpdateTimerText(RoyalRumbleController::Instance().GetTimeLeft());
}

void RoyalRumbleInfo::Init(int level, bool animated) {
  // The type of the second argument picks the overload: Init(2, true) moves from 1 to 2, whereas
  // Init(2, 1) moves from 2 to 1.
  if (animated) return Init(level - 1, level);
  Draw(level, level, 1);
}

void RoyalRumbleInfo::Init(int previousLevel, int newLevel) {
  // Puts the old streak on screen before the tween takes its first step.
  Draw(previousLevel, newLevel, 0);
  // The announcement of a new run: -1 and 0 look the same, so there is nothing to animate and the
  // window can be closed at once.
  if (previousLevel == -1 && newLevel == 0) return;
  // The levels are captured by value because the tween outlives this call.
  _animation = Tween::Number(*this, 0, 1, _animationTime, [=, this](float share) {
                 Draw(previousLevel, newLevel, share);
               }).SetEase(Easing::InOutSine);
}

// Halfway from 1 to 2 the bar stands at 0.25, the handle is fully visible, and the first two backs
// are at 0.5 each. From 3 to 0 the bar runs back while the handle and the third back fade out.
void RoyalRumbleInfo::Draw(int from, int to, float share) {
  const auto blend = [share](float before, float after) { return std::lerp(before, after, share); };
  _progressBar->SetValue(blend(BarValueOf(from), BarValueOf(to)));
  _prizeMark->alpha = blend(from > 0, to > 0);
  for (int level = 1; const auto& back : _prizeBacks) {
    back->alpha = blend(from == level, to == level);
    ++level;
  }
}

void RoyalRumbleInfo::OnButtonClosePressed() {
  // Presses are ignored while the streak is moving, so that the player sees the change to its end.
  if (!_animation.IsActive()) OnWindowClose();
}

void RoyalRumbleInfo::UpdateTimerText(TimeSpan timeLeft) {
  std::string text = CountdownText(timeLeft, " : ");
  // The label is set again just when its wording changes.
  if (text != _timerText->GetText()) _timerText->SetText(std::move(text));
}

}  // namespace bw
