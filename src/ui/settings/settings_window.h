#pragma once

#include "ui/windows/window_with_close_button.h"

namespace bw {

class Grid;
class SliderButton;

// The menu's settings: a list of rows, as tall as those that are shown.
class SettingsWindow : public WindowWithCloseButton {
 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnPrepareDraw() override { FitToRows(); }

  void FitToRows();
  void OnSoundSettingChange(bool on);
  void OnMusicSettingChange(bool on);
  void OnLanguageButtonPressed();

  Ref<Grid> _rows;
  Ref<SliderButton> soundButton;
  Ref<SliderButton> musicButton;
  Ref<Button> languageButton;
  Ref<Button> supportButton;
  // The frame's height above and below the rows.
  float _margins = 0;
};

}  // namespace bw
