#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace bw {

class Button;

// The gear of the map and the level screen, out of which the children of "Options" roll to their places.
class SettingsPanelController : public Component {
 public:
  // Opens a closed panel and folds an open one. Ignored while the options roll.
  void SettingsIconControl();
  // Hides the options at once.
  void LaunchHideSettings();
  bool IsRolling() const { return _roll.IsRunning(); }

 private:
  struct Option {
    Ref<Button> button;
    Vec2 openPosition;
  };

  void Bind(Binder& bind) override;
  void OnEnable() override;

  Routine Roll(bool out);
  void ShowRolledOut(float share);
  void SetRolling(bool rolling);
  void ShowOptions(bool shown);

  Ref<Button> settingsButton;
  Ref<Button> shadow;
  Ref<Node> _optionsGroup;
  std::vector<Option> _options;
  RoutineHandle _roll;
  float mainOpenedScale = 1;
  bool isSettingsOn = false;
};

}  // namespace bw
