/*
 * Subscribes once at creation and raises its own event with itself as the sender; the on/off state
 * stays in the wrapped toggle.
 */
#include "ui/helpers/toggle_wrapper.h"

#include "engine/scene/binder.h"
#include "engine/widgets/toggle.h"

namespace bw {

void ToggleWrapper::Bind(Binder& bind) {
  bind.Own(_toggle);
}

void ToggleWrapper::OnCreate() {
  _toggle->OnValueChanged.Subscribe(this, [this](bool on) { OnValueChanged.Raise(*this, on); });
}

bool ToggleWrapper::IsOn() const {
  return _toggle->IsOn();
}

void ToggleWrapper::SetOn(bool on) {
  _toggle->SetOn(on);
}

}  // namespace bw
