#pragma once

#include "engine/scene/component.h"

namespace bw {

class Button;

// A button that flips one option and saves it, showing its child "On" or "Off".
class BaseSingleSettingButton : public Component {
 private:
  virtual bool IsOptionOn() const = 0;
  virtual void SetOption(bool on) = 0;
  // Runs once the options are saved.
  virtual void OnOptionSaved() {}

  void Bind(Binder& bind) override;
  void OnEnable() override;
  void RefreshGraphics();

  Ref<Button> _button;
  Ref<Node> _enabledSprite;
  Ref<Node> _disabledSprite;
};

class MusicSettingButton : public BaseSingleSettingButton {
  bool IsOptionOn() const override;
  void SetOption(bool on) override;
  void OnOptionSaved() override;
};

class SoundSettingButton : public BaseSingleSettingButton {
  bool IsOptionOn() const override;
  void SetOption(bool on) override;
};

// "On" stands for the usual chips, "Off" for those with eyes.
class SkinSettingButton : public BaseSingleSettingButton {
  bool IsOptionOn() const override;
  void SetOption(bool on) override;
};

}  // namespace bw
