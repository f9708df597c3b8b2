#pragma once

#include "ui/windows/window_with_close_button.h"

namespace bw {

class EventChest;
class Text;

// Grants and shows the prize for all the side levels, which is the schedule's first checkpoint.
class SideLevelsRewardWindow : public WindowWithCloseButton {
  void Bind(Binder& bind) override;
  void OnStart() override;

  Ref<EventChest> _chest;
  Ref<Text> _unlimText;
  Ref<Text> _coinsText;
};

}  // namespace bw
