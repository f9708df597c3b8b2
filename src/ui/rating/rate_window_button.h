#pragma once

#include "engine/scene/component.h"

namespace bw {

class Button;
class Image;

// One star of the rating prompt, worth its "weight".
class RateWindowButton : public Component {
 public:
  int Weight() const { return _buttonWeight; }
  // An unlit star is not drawn, but still takes presses.
  void SetLit(bool lit);

  // With the weight.
  Event<int> OnPressed;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;

  int _buttonWeight = 1;
  Ref<Button> _button;
  Ref<Image> _image;
};

}  // namespace bw
