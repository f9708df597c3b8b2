#include "ui/settings/setting_buttons.h"

#include "app/app_controller.h"
#include "engine/scene/binder.h"
#include "engine/widgets/button.h"
#include "progress/user_data_holder.h"

namespace bw {

void BaseSingleSettingButton::Bind(Binder& bind) {
  bind.Own(_button);
  bind.Child(_enabledSprite, "On");
  bind.Child(_disabledSprite, "Off");
}

void BaseSingleSettingButton::OnEnable() {
  RefreshGraphics();
  Listen(_button->OnClick, [this] {
    SetOption(!IsOptionOn());
    UserDataHolder::SaveOptions();
    OnOptionSaved();
    RefreshGraphics();
  });
}

void BaseSingleSettingButton::RefreshGraphics() {
  _enabledSprite->SetActive(IsOptionOn());
  _disabledSprite->SetActive(!IsOptionOn());
}

bool MusicSettingButton::IsOptionOn() const {
  return UserDataHolder::Options().Music;
}

void MusicSettingButton::SetOption(bool on) {
  UserDataHolder::Options().Music = on;
}

void MusicSettingButton::OnOptionSaved() {
  AppController::GetInstance().ReportMusicSettingsChanges();
}

bool SoundSettingButton::IsOptionOn() const {
  return UserDataHolder::Options().Sound;
}

void SoundSettingButton::SetOption(bool on) {
  UserDataHolder::Options().Sound = on;
}

bool SkinSettingButton::IsOptionOn() const {
  return UserDataHolder::Options().TileType == TileTypeOption::Usual;
}

void SkinSettingButton::SetOption(bool on) {
  UserDataHolder::Options().TileType = on ? TileTypeOption::Usual : TileTypeOption::WithEyes;
}

}  // namespace bw
