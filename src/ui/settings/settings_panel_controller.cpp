#include "ui/settings/settings_panel_controller.h"

#include "engine/scene/binder.h"
#include "engine/services.h"
#include "engine/widgets/button.h"

namespace bw {
namespace {

constexpr float ROLL_SECONDS = 0.2f;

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
  for (float time = 0; time < ROLL_SECONDS; time += Time::UnscaledDelta()) {
    ShowRolledOut(out ? time / ROLL_SECONDS : 1 - time / ROLL_SECONDS);
    co_await NextFrame();
  }
  ShowRolledOut(out ? 1 : 0);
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
