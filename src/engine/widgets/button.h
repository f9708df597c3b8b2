#pragma once

#include "engine/input/pointer.h"
#include "engine/render/visual.h"

namespace bw {

// Makes its node a hit area that dips under a press and reports clicks. The dip is only drawn: the node's
// own scale is left to tweens and animators.
class Button : public Visual, public PointerHandler {
 public:
  enum class DisabledLook { Dim, Grey, Same };

  // A button that is not interactable looks dimmed and swallows presses.
  void SetInteractable(bool interactable);
  bool IsInteractable() const { return _interactable; }

  void Restyle(Canvas& canvas) override;

  // Raised before the OnClick of every button that is not "silent", for the game's click sound.
  static Event<>& OnAudibleClick();

  Event<> OnClick;

 protected:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnDisable() override;
  virtual void Click() { OnClick.Raise(); }

 private:
  void OnPointerDown(const PointerEvent&) override { SetPressed(_interactable); }
  void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
  void OnPointerExit(const PointerEvent&) override { SetPressed(false); }
  void OnPointerClick(const PointerEvent& event) override;
  void SetPressed(bool pressed);
  float Depth() const;

  // The share by which it shrinks under a press.
  float _dip = 0.08f;
  DisabledLook _disabledLook = DisabledLook::Dim;
  bool _silent = false;
  bool _interactable = true;
  bool _isPressed = false;
  double _changeTime = -1;
};

}  // namespace bw
