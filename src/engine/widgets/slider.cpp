/*
 * Keeps a value within 0 and the maximum and shows it as the fill's amount and the handle's place.
 * Drags and changes of the maximum go through SetValue.
 */
#include "engine/widgets/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/binder.h"
#include "engine/widgets/image.h"

namespace bw {

void Slider::Bind(Binder& bind) {
  bind.Child(_fill, "Fill");
  bind.OptionalChild(_handle, "Handle");
  bind.Read(_draggable, "draggable");
  bind.Read(_maxValue, "max");
  bind.Read(_value, "value");
  if (_draggable) GetNode().hitArea = true;
}

void Slider::SetValue(float value) {
  // The clamp would let NaN through, and needs an upper limit that is not below 0.
  value = std::isnan(value) ? 0 : std::clamp(value, 0.0f, std::max(_maxValue, 0.0f));
  const bool changed = value != _value;
  _value = value;
  // Shown first, so listeners find the slider up to date.
  Show();
  if (changed) OnValueChanged.Raise(value);
}

void Slider::SetMaxValue(float maxValue) {
  _maxValue = maxValue;
  SetValue(_value);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!_draggable) return;
  const Node& track = _fill->GetNode();
  // Local x is 0 at the track's middle: 50 on a track of 200 gives 0.75 of the maximum.
  SetValue((track.ToLocal(event.position).x / track.ResolvedSize().x + 0.5f) * _maxValue);
}

void Slider::Show() {
  const float share = _maxValue > 0 ? Clamp01(_value / _maxValue) : 0;
  _fill->fillAmount = share;
  const Node& track = _fill->GetNode();
  if (_handle) _handle->position.x = track.position.x + (share - 0.5f) * track.ResolvedSize().x;
}

}  // namespace bw
