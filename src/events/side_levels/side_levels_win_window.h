#pragma once

#include "events/side_levels/side_level_window.h"
#include "ui/level_windows/win_level_window.h"

namespace bw {

// Celebrates the side level that was just won, and offers the next.
class SideLevelsWinWindow : public SideLevelWindow {
 public:
  void Init(const EndBattleResult& result);
  void AddCallback(std::function<void(VictoryWindowResult)> callback) { _callback = std::move(callback); }
  void OnButtonClosePressed() override;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void Answer(VictoryWindowResult result);

  Ref<Text> _scoreText;
  Ref<Button> _nextButton;
  std::function<void(VictoryWindowResult)> _callback;
};

}  // namespace bw
