/*
 * Runs the window's buttons: Close and Replay both refuse, Buy tries to pay, and the task
 * controller hears the outcome. The derived classes supply the price and the payment. Init has to
 * come before the window closes, or no one is told.
 */
#include "level/windows/bribe_window.h"

#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "level/task_controller.h"
#include "progress/user_data_holder.h"
#include "shop/bank/bank_window.h"

namespace bw {

void BribeWindow::Bind(Binder& bind) {
  bind.Child(_closeButton, "Close");
  bind.Child(_replayButton, "Replay");
  bind.Child(_buyButton, "Buy");
  bind.Child(_amountText, "Buy/Label");
}

void BribeWindow::OnEnable() {
  Listen(_closeButton->OnClick, [this] { CloseWindow(false); });
  Listen(_replayButton->OnClick, [this] { CloseWindow(false); });
  Listen(_buyButton->OnClick, &BribeWindow::OnBribeButtonClick);
  _amountText->SetText(ToText(Price()));
}

void BribeWindow::Init(TaskController& taskController) {
  _taskController = &taskController;
}

void BribeWindow::OnBribeButtonClick() {
  // A failed payment does not close this window, so Buy can be pressed again after a visit to the
  // bank.
  if (TryToPay()) return CloseWindow(true);
  BankWindow::Show(BankWindowReason::OpenStore);
}

void BribeWindow::CloseWindow(bool paid) {
  // The pointer is cleared before the call, so a second close, even one made from within the call,
  // reports nothing.
  if (const auto tasks = std::exchange(_taskController, nullptr)) tasks->OnBribeWindowClosed(paid);
  OnWindowClose();
}

int BribeExplosivesWindow::Price() const {
  return GameConstants::COINS_BRIBE_BOMB;
}

bool BribeExplosivesWindow::TryToPay() const {
  return UserDataHolder::TryToConsumeBribeForExplosives();
}

int BribeSnailsWindow::Price() const {
  return GameConstants::COINS_BRIBE_SNAIL;
}

bool BribeSnailsWindow::TryToPay() const {
  return UserDataHolder::TryToConsumeBribeForSnails();
}

}  // namespace bw
