#pragma once

#include "engine/scene/component.h"

namespace bw {

// Shows a value from 0 to a maximum with its child "Fill" and its optional child "Handle". It is a progress
// bar unless the template makes it "draggable".
class Slider : public Component {
 public:
  float Value() const { return _value; }
  // Clamped; raises OnValueChanged when that is a change.
  void SetValue(float value);
  float MaxValue() const { return _maxValue; }
  void SetMaxValue(float maxValue);

  Event<float> OnValueChanged;

 private:
  float _value = 0;
  float _maxValue = 1;
};

}  // namespace bw
