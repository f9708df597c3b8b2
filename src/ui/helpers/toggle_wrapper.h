#pragma once

#include "engine/scene/component.h"

namespace bw {

class Toggle;

// Passes its node's toggle's changes on, saying whose they are.
class ToggleWrapper : public Component {
 public:
  bool IsOn() const;
  void SetOn(bool on);

  Event<ToggleWrapper&, bool> OnValueChanged;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;

  Ref<Toggle> _toggle;
};

}  // namespace bw
