/*
 * Declares the window for a won level and the results it can report to its owner.
 */
#pragma once

#include "ui/level_windows/base_level_window.h"

namespace bw {

class StarFxController;
struct EndBattleResult;

enum class VictoryWindowResult { Next = 0, Replay = 1, AnoterMode = 2, Close = 3 };

// Celebrates a won level with its score and stars.
class WinLevelWindow : public BaseLevelWindow {
 public:
  // Needs the bound children, so it must come after Bind.
  void Init(const EndBattleResult& result);
  // Holds a single callback; a later one replaces it.
  void AddCallback(std::function<void(VictoryWindowResult)> callback) { _callback = std::move(callback); }
  void CloseWindow(VictoryWindowResult result);

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void RefreshStarsGraphics(int stars) override;
  void OnCloseButtonPressed() override;

  Ref<Button> _nextButton;
  Ref<StarFxController> _starFx;
  std::function<void(VictoryWindowResult)> _callback;
};

}  // namespace bw
