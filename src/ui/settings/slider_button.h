#pragma once

#include <string>

#include "engine/scene/component.h"

namespace bw {

class Button;
class Image;

// A two-state switch with a sliding knob. It reports a change at once, and takes no press until the knob
// rests.
class SliderButton : public Component {
 public:
  void Init(bool defaultState);
  bool IsSwitchedOn() const { return _isSwitchedOn; }

  Event<bool> OnSettingChange;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnUpdate() override;

  void OnPressed();
  void RefreshGraphics();
  Vec2 TargetPosition() const { return _isSwitchedOn ? positionOn : positionOff; }

  Ref<Button> button;
  Ref<Image> background;
  Ref<Node> slider;
  std::string backSpriteOn;
  std::string backSpriteOff;
  Vec2 positionOn;
  Vec2 positionOff;
  float sliderSpeed = 700;
  bool _isSwitchedOn = false;
  bool isAnimatePlaying = false;
};

}  // namespace bw
