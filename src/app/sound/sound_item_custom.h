#pragma once

#include <string>

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace bw {

// Gives a control its sounds: the clips "down", "up" and "click", each optional. A disabled button is mute.
class SoundItemCustom : public Component, public PointerHandler {
 public:
  void PlaySound(const std::string& clip) const;

 private:
  void Bind(Binder& bind) override;
  void OnPointerDown(const PointerEvent&) override { PlaySound(_downButtonSound); }
  void OnPointerUp(const PointerEvent&) override { PlaySound(_upButtonSound); }
  void OnPointerClick(const PointerEvent&) override { PlaySound(_clickButtonSound); }

  std::string _downButtonSound;
  std::string _upButtonSound;
  std::string _clickButtonSound;
};

}  // namespace bw
