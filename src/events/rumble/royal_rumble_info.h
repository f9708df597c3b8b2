#pragma once

#include <vector>

#include "base/date_time.h"
#include "engine/tween/tween.h"
#include "ui/windows/window_with_close_button.h"

namespace bw {

class Slider;
class Text;

// Explains the royal rumble, and shows the streak on a bar under its three prizes.
class RoyalRumbleInfo : public WindowWithCloseButton {
 public:
  void Init(int level, bool animated);
  // The window cannot be closed until the bar has arrived.
  void Init(int previousLevel, int newLevel);

  void OnButtonClosePressed() override;

 private:
  void Bind(Binder& bind) override;
  bool IsShowPlaying() const override { return _animation.IsActive(); }
  void OnCreate() override;
  void OnEnable() override;
  // Draws the bar, its handle and the prizes' backs that share of the way from one streak to another.
  void Draw(int from, int to, float share);
  void UpdateTimerText(TimeSpan timeLeft);

  Ref<Slider> _progressBar;
  Ref<Node> _prizeMark;
  std::vector<Ref<Node>> _prizeBacks;
  std::vector<Ref<Text>> _crossCounts;
  std::vector<Ref<Text>> _superlongCounts;
  Ref<Button> _closeArea;
  Ref<Text> _timerText;
  float _animationTime = 1;
  Tween _animation;
};

}  // namespace bw
