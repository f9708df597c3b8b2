#include "shop/bank/buy_lives_window.h"

#include "engine/scene/binder.h"
#include "progress/game_constants.h"
#include "progress/user_data_holder.h"
#include "shop/bank/bank_window.h"
#include "shop/bank/base_buy_live_button.h"
#include "ui/windows/windows_controller.h"

namespace bw {

void BuyLivesWindow::Show(BuyLivesReason reason, Action restore) {
  WindowsController::GetInstance()
      .ShowWindow<BuyLivesWindow>(WindowType::BuyLives)
      ->Init(reason, std::move(restore));
}

void BuyLivesWindow::Bind(Binder& bind) {
  WindowWithCloseButton::Bind(bind);
  bind.Child(RestoreButton, "Restore");
}

void BuyLivesWindow::OnEnable() {
  WindowWithCloseButton::OnEnable();
  Listen(RestoreButton->OnButtonPressed, &BuyLivesWindow::OnRestoreButtonPressed);
}

void BuyLivesWindow::Init(BuyLivesReason reason, Action restore) {
  _reason = reason;
  _onRestore = std::move(restore);
  _isLivesUnavaliable = UserDataHolder::GetLives() > 0;
  RestoreButton->Init(!_isLivesUnavaliable);
}

void BuyLivesWindow::OnRestoreButtonPressed() {
  if (_isLivesUnavaliable) return;
  if (!UserDataHolder::CheckCoins(GameConstants::LIVES_PRICE))
    return BankWindow::Show(BankWindowReason::Attempts);
  UserDataHolder::RestoreLives();
  FinishRestore();
}

void BuyLivesWindow::FinishRestore() {
  CallOnce(_onRestore);
  OnWindowClose();
}

}  // namespace bw
