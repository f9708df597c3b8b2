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

 protected:
  void Bind(Binder& bind) override;
  void Click() override;

 private:
  Ref<Node> _on;
  Ref<Node> _off;
  bool _isOn = false;
};

}  // namespace bw
