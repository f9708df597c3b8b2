/*
 * Reports the player's choice through one stored callback and then closes. Both the close button
 * and the area around it mean no replay, whereas a replay needs at least one life.
 */
#include "ui/level_windows/loose_window.h"

#include "engine/scene/binder.h"
#include "engine/widgets/button.h"
#include "progress/user_data_holder.h"
#include "shop/bank/buy_lives_window.h"

namespace bw {

void LooseWindow::Bind(Binder& bind) {
  bind.Child(_backButton, "Close");
  bind.Child(_replayButton, "Replay");
  bind.Child(_closeArea, "CloseArea");
}

void LooseWindow::OnEnable() {
  Listen(_backButton->OnClick, &LooseWindow::OnBackButtonClick);
  Listen(_closeArea->OnClick, &LooseWindow::OnBackButtonClick);
  Listen(_replayButton->OnClick, &LooseWindow::OnReplayButtonClick);
}

void LooseWindow::AddCallback(std::function<void(bool)> callback, bool defeat) {
  _callback = std::move(callback);
  UserDataHolder::Session().PlayerQuitFromLevel = !defeat;
}

void LooseWindow::OnBackButtonClick() {
  UserDataHolder::Session().statisticsPlayerReplay = false;
  CloseWindow(false);
}

void LooseWindow::OnReplayButtonClick() {
  if (UserDataHolder::GetLives() >= 1) return CloseWindow(true);
  // The window may be gone by the time this is called, hence the check of the reference. Lives are
  // counted again, because the purchase may not have been made.
  BuyLivesWindow::Show(BuyLivesReason::Retry, [self = Ref(this)] {
    if (self && UserDataHolder::GetLives() >= 1) self->CloseWindow(true);
  });
}

void LooseWindow::CloseWindow(bool replay) {
  CallOnce(_callback, replay);
  OnWindowClose();
}

}  // namespace bw
