/*
 * Keeps a two-state button and its two pictures in step; both SetOn and Bind go through
 * SetOnSilently.
 */
#include "engine/widgets/toggle.h"

#include "engine/scene/binder.h"

namespace bw {

void Toggle::Bind(Binder& bind) {
  Button::Bind(bind);
  bind.Child(_on, "On");
  bind.OptionalChild(_off, "Off");
  bind.Read(_isOn, "on");
  SetOnSilently(_isOn);
}

void Toggle::SetOn(bool on) {
  if (on == _isOn) return;
  SetOnSilently(on);
  OnValueChanged.Raise(on);
}

void Toggle::SetOnSilently(bool on) {
  _isOn = on;
  if (_on) _on->SetActive(on);
  if (_off) _off->SetActive(!on);
}

void Toggle::Click() {
  // The state flips before the base class handles the click.
  SetOn(!_isOn);
  Button::Click();
}

}  // namespace bw
