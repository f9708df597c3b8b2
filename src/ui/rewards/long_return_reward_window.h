#pragma once

#include "ui/windows/window_with_close_button.h"

namespace bw {

class Text;

// Hands out the coins for coming back after a long time away. Taking them is the only way to close it.
class LongReturnRewardWindow : public WindowWithCloseButton {
 public:
  void OnButtonClosePressed() override;

 private:
  void Bind(Binder& bind) override;
  void OnStart() override;

  Ref<Text> _rewardText;
};

}  // namespace bw
