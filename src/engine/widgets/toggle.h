#pragma once

#include "engine/widgets/button.h"

namespace bw {

// A button that flips on every click, showing its child "On" or its optional child "Off".
class Toggle : public Button {
 public:
  bool IsOn() const { return _isOn; }
  // Raises OnValueChanged when that is a change.
  void SetOn(bool on);
  void SetOnSilently(bool on);

  Event<bool> OnValueChanged;

 private:
  bool _isOn = false;
};

}  // namespace bw
