#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace bw {

class Image;

// Shows a value from 0 to a maximum with its child "Fill" and its optional child "Handle". It is a progress
// bar unless the template makes it "draggable".
class Slider : public Component, public PointerHandler, public DragHandler {
 public:
  float Value() const { return _value; }
  // Clamped; raises OnValueChanged when that is a change.
  void SetValue(float value);
  float MaxValue() const { return _maxValue; }
  void SetMaxValue(float maxValue);

  Event<float> OnValueChanged;

 private:
  void Bind(Binder& bind) override;
  void OnPrepareDraw() override { Show(); }
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;
  void Show();

  Ref<Image> _fill;
  Ref<Node> _handle;
  bool _draggable = false;
  float _value = 0;
  float _maxValue = 1;
};

}  // namespace bw
