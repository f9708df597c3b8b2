#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace bw {

// Makes its node a hit area that dips under a press and reports clicks.
class Button : public Component, public PointerHandler {
 public:
  // A button that is not interactable looks dimmed and swallows presses.
  void SetInteractable(bool interactable);
  bool IsInteractable() const { return _interactable; }

  Event<> OnClick;

 private:
  void Bind(Binder& bind) override;
  void OnPointerClick(const PointerEvent& event) override;

  bool _interactable = true;
};

}  // namespace bw
