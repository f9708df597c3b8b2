/*
 * Lays out the calendar for the day that is due and hands over that day's gift when the window is
 * closed. Init has to come first, because it stores the day that the closing press consumes.
 */
#include "events/gift/everyday_gift_window.h"

#include "engine/scene/binder.h"
#include "events/gift/every_day_gift_node.h"
#include "progress/user_data_holder.h"
#include "ui/rewards/reward_reveal_animation.h"
#include "ui/rewards/reward_window.h"

namespace bw {

void EverydayGiftWindow::Bind(Binder& bind) {
  WindowWithCloseButton::Bind(bind);
  bind.Children(_nodes, "Day");
  bind.Child(_frame, "Frame");
  bind.Read(_frameOffset, "frameOffset");
}

void EverydayGiftWindow::Init(int day) {
  _giftDay = day;
  std::vector<Node*> cells;
  for (int i = 0; i < std::ssize(_nodes); ++i) {
    _nodes[i]->Initalize(i, i == day);
    // For day 2, cells 0 and 1 are ticked and cell 2 gets the frame.
    _nodes[i]->SetTaken(i < day);
    cells.push_back(&_nodes[i]->GetNode());
    if (i == day) _frame->position = cells.back()->position + _frameOffset;
  }
  RewardRevealAnimation::Play(*this, cells, _frame.Get());
}

void EverydayGiftWindow::OnCloseButtonPressed() {
  // A second tap while the window closes would take the gift twice.
  if (IsClosing()) return;
  // The gift is consumed before the window closes and shown afterwards; with no reward the window
  // just closes.
  const auto reward = UserDataHolder::ConsumeEveryDayGift(_giftDay);
  OnWindowClose();
  if (reward) RewardWindow::Show(*reward);
}

}  // namespace bw
