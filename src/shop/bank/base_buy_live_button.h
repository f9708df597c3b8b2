#pragma once

#include "engine/scene/component.h"

namespace bw {

class Button;
class Text;

// A button of the lives window, which fades to "disabledAlpha" while its offer doesn't stand.
class BaseBuyLiveButton : public Component {
 public:
  void Init(bool enable) const;

  Event<> OnButtonPressed;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;

  Ref<Button> button;
  Ref<Text> priceText;
  float disabledAlpha = 0.6f;
};

}  // namespace bw
