#pragma once

#include "ui/level_windows/base_level_window.h"

namespace bw {

// Stands between the map and the application's current level: it shows the goals and the best result so far,
// and starts the level.
class LevelStartWindow : public BaseLevelWindow {
 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnStart() override;
  void OnCloseButtonPressed() override { OnWindowClose(); }
  void OnPlayButtonPressed();

  Ref<Button> _playButton;
};

}  // namespace bw
