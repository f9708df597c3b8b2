#pragma once

#include <vector>

#include "ui/windows/window_with_close_button.h"

namespace bw {

struct RewardData;
class RewardItem;
class ShareControl;

// Opens a star bag. Init grants the prizes, so they are the player's however the window ends.
class TreasureWindow : public WindowWithCloseButton {
 public:
  // The callback runs just before the window closes.
  void Init(Action callback, int bagIndex, int season);
  void OnButtonClosePressed() override { CloseWindow(); }
  void CloseWindow();

 private:
  void Bind(Binder& bind) override;
  void ShowRewards(const std::vector<RewardData>& rewards);

  std::vector<Ref<RewardItem>> _items;
  Ref<ShareControl> _sharing;
  Action _callback;
};

}  // namespace bw
