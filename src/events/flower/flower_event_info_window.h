#pragma once

#include "ui/windows/window_with_close_button.h"

namespace bw {

class Animator;
class TextLocalizator;

// Announces the flower event at stage 0, and congratulates on the full bloom at stage 1.
class FlowerEventInfoWindow : public WindowWithCloseButton {
 public:
  void Init(int flowerStage);

 private:
  void Bind(Binder& bind) override;

  Ref<TextLocalizator> _message;
  Ref<Animator> _flowerAnimator;
};

}  // namespace bw
