#pragma once

#include "events/side_levels/side_level_window.h"

namespace bw {

// Shows the next side level's goals, and starts it.
class SideLevelsStartWindow : public SideLevelWindow {
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnStart() override;
  void OnPlayButtonPressed();

  Ref<Button> _playButton;
  Ref<Button> _closeArea;
  int _levelIndex = 0;
};

}  // namespace bw
