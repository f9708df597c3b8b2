#include "ui/settings/settings_panel_controller.h"

#include "engine/scene/binder.h"
#include "engine/services.h"
#include "engine/widgets/button.h"

namespace bw {
namespace {

// The panel rolls in ten even steps.
constexpr int ROLL_STEPS = 10;
constexpr float ROLL_STEP_SECONDS = 0.02f;

}  // namespace

void SettingsPanelController::Bind(Binder& bind) {
  bind.Child(settingsButton, "Settings");
  bind.Child(shadow, "SettingsShadow");
  bind.Read(mainOpenedScale, "openedScale");
  bind.Child(_optionsGroup, "Options");
  for (const auto& option : _optionsGroup->Children()) {
    _options.push_back({&option->RequireComponent<Button>(), option->position});
  }
}

void SettingsPanelController::OnEnable() {
  Listen(settingsButton->OnClick, &SettingsPanelController::SettingsIconControl);
  Listen(shadow->OnClick, &SettingsPanelController::SettingsIconControl);
  LaunchHideSettings();
}

void SettingsPanelController::SettingsIconControl() {
  if (IsRolling()) return;
  isSettingsOn = !isSettingsOn;
  _roll = StartRoutine(Roll(isSettingsOn));
}

// A roll is stopped as well: left running, it would leave the shadow up over a screen with no options.
void SettingsPanelController::LaunchHideSettings() {
  _roll.Stop();
  isSettingsOn = false;
  ShowRolledOut(0);
  ShowOptions(false);
  SetRolling(false);
}

Routine SettingsPanelController::Roll(bool out) {
  SetRolling(true);
  ShowOptions(true);
  ShowRolledOut(out ? 0 : 1);
  for (int step = 1; step <= ROLL_STEPS; ++step) {
    co_await Seconds(ROLL_STEP_SECONDS);
    const float share = static_cast<float>(step) / ROLL_STEPS;
    ShowRolledOut(out ? share : 1 - share);
  }
  ShowOptions(out);
  SetRolling(false);
}

void SettingsPanelController::ShowRolledOut(float share) {
  Node& gear = settingsButton->GetNode();
  gear.SetScale(Lerp(1, mainOpenedScale, share));
  shadow->GetNode().alpha = share;
  for (const Option& option : _options) {
    option.button->GetNode().position = Lerp(gear.position, option.openPosition, share);
  }
}

void SettingsPanelController::SetRolling(bool rolling) {
  settingsButton->SetInteractable(!rolling);
  for (const Option& option : _options) option.button->SetInteractable(!rolling);
}

// Only the group is switched, so that a screen can keep a single option hidden.
void SettingsPanelController::ShowOptions(bool shown) {
  shadow->SetActive(shown);
  _optionsGroup->SetActive(shown);
}

}  // namespace bw
