/*
 * Connects the settings rows to the stored options and keeps the window as tall as its rows. Each
 * switch starts from the saved value and reports presses back, upon which the option is changed
 * and saved at once. Language and support lead to windows of their own.
 */
#include "ui/settings/settings_window.h"

#include "app/app_controller.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/widgets/button.h"
#include "engine/widgets/grid.h"
#include "progress/user_data_holder.h"
#include "ui/settings/slider_button.h"
#include "ui/windows/windows_controller.h"

namespace bw {

void SettingsWindow::Bind(Binder& bind) {
  WindowWithCloseButton::Bind(bind);
  bind.Child(_rows, "Rows");
  bind.Child(soundButton, "Sound");
  bind.Child(musicButton, "Music");
  bind.Child(languageButton, "Language");
  bind.Child(supportButton, "Support");
  bind.Read(_margins, "margins");
}

void SettingsWindow::OnEnable() {
  WindowWithCloseButton::OnEnable();
  Listen(soundButton->OnSettingChange, &SettingsWindow::OnSoundSettingChange);
  Listen(musicButton->OnSettingChange, &SettingsWindow::OnMusicSettingChange);
  Listen(languageButton->OnClick, &SettingsWindow::OnLanguageButtonPressed);
  Listen(supportButton->OnClick, [] { WindowsController::GetInstance().ShowWindow(WindowType::TS); });
  // Init raises no change event, so showing the stored values does not save them again.
  soundButton->Init(UserDataHolder::Options().Sound);
  musicButton->Init(UserDataHolder::Options().Music);
  FitToRows();
}

// The rows must be arranged first, as the height is taken from the result: rows 400 high with
// margins of 60 make a window 460 high.
void SettingsWindow::FitToRows() {
  _rows->Arrange();
  GetNode().size.y = _rows->GetNode().size.y + _margins;
}

void SettingsWindow::OnSoundSettingChange(bool on) {
  UserDataHolder::Options().Sound = on;
  UserDataHolder::SaveOptions();
  Log::Info("sound is on: " + ToText(on));
}

void SettingsWindow::OnMusicSettingChange(bool on) {
  UserDataHolder::Options().Music = on;
  UserDataHolder::SaveOptions();
  // Called after the option is set and saved, so the new value is already in place.
  AppController::GetInstance().ReportMusicSettingsChanges();
  Log::Info("music is on: " + ToText(on));
}

void SettingsWindow::OnLanguageButtonPressed() {
  WindowsController::GetInstance().ShowWindow(WindowType::MultiLanguageSelect);
  OnWindowClose();
}

}  // namespace bw
