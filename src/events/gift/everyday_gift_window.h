#pragma once

#include <vector>

#include "ui/windows/window_with_close_button.h"

namespace bw {

class EveryDayGiftNode;

// The calendar of seven daily gifts. Its one button takes the gift that is due.
class EverydayGiftWindow : public WindowWithCloseButton {
 public:
  void Init(int day);
  void OnButtonClosePressed() override { OnCloseButtonPressed(); }
  void OnCloseButtonPressed();

 private:
  void Bind(Binder& bind) override;

  std::vector<Ref<EveryDayGiftNode>> _nodes;
  Ref<Node> _frame;
  Vec2 _frameOffset;
  int _giftDay = 0;
};

}  // namespace bw
