#pragma once

#include "ui/windows/window_with_close_button.h"

namespace bw {

class Text;

// Announces the side levels, with the time that is left for them.
class SideLevelsBriefingWindow : public WindowWithCloseButton {
 public:
  void OnButtonClosePressed() override;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;

  Ref<Text> _timerText;
};

}  // namespace bw
