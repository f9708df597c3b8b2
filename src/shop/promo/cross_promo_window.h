/*
 * Init is called on the window once it is shown, and decides whether the reward label is visible.
 */
#pragma once

#include "ui/windows/window_with_close_button.h"

namespace bw {

// The poster of Kelpford.
class CrossPromoWindow : public WindowWithCloseButton {
 public:
  void Init() const;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;

  Ref<Button> downloadButton;
  Ref<Node> rewardLabel;
};

}  // namespace bw
