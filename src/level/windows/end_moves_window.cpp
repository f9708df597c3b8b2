/*
 * Fills the offer, the price and the goals in Init, and turns whatever ends the window into one
 * result for the callback. Canceled and Purchase come from the buttons, Video from CloseByVideo.
 * GiveMovesRewardForVideo needs no window: it goes straight to the task controller, if there is
 * one.
 */
#include "level/windows/end_moves_window.h"

#include "analytics/game_analytics.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "events/rumble/royal_rumble_controller.h"
#include "level/hud/task_panel_controller.h"
#include "level/task_controller.h"
#include "level/windows/objects_position_controller.h"
#include "progress/user_data_holder.h"
#include "shop/bank/bank_window.h"

namespace bw {

void EndMovesWindow::Bind(Binder& bind) {
  bind.Child(_closeButton, "Close");
  bind.Child(_buyButton, "Buy");
  bind.Child(_priceLabel, "Buy/Label");
  bind.Child(_offer, "Offer");
  bind.Child(_movesLabel, "ExtraMoves/Amount");
  bind.Child(_goals, "Goals");
  bind.Child(_targetObject, "Target");
  bind.Child(_motivationObject, "Motivation");
}

void EndMovesWindow::OnEnable() {
  Listen(_closeButton->OnClick, [this] { CloseWindow(EndMovesWindowResut::Canceled); });
  Listen(_buyButton->OnClick, &EndMovesWindow::OnBuyButtonPressed);
}

// The number of bonuses picks the arrangement of the offer: none shows the first group, two show
// the third. The template needs a group for each number that can come, as the lookup throws beyond
// the last.
void EndMovesWindow::Init(const AdditionalMovesInfo& addMovesInfo, const OrderedMap<TaskType, int>& tasks,
                          Callback callback) {
  _callback = std::move(callback);
  _stepsPrice = addMovesInfo.price;
  // Each offer has the bonuses of the one before it, and one more.
  _offer->Init(addMovesInfo.bonuses.size());
  _movesLabel->SetText(Format("+{0}", addMovesInfo.movesCount));
  _goals->Init(tasks);
  SetMotivationMode(RoyalRumbleController::Instance().AppliesToCurrentLevel());
  _priceLabel->SetText(ToText(_stepsPrice));
}

void EndMovesWindow::SetMotivationMode(bool motivation) {
  _motivationObject->SetActive(motivation);
  _targetObject->SetActive(!motivation);
}

void EndMovesWindow::OnBuyButtonPressed() {
  // Short of coins, the player is sent to the bank and the callback is kept, so that Buy can be
  // pressed again.
  if (!UserDataHolder::CheckCoins(_stepsPrice)) return BankWindow::Show(BankWindowReason::Moves);
  UserDataHolder::BuyMoves(_stepsPrice);
  GameAnalytics::LogLevelEvent("get_extra_moves");
  CloseWindow(EndMovesWindowResut::Purchase);
}

void EndMovesWindow::CloseWindow(EndMovesWindowResut result) {
  // The callback runs before the window closes, the reverse of the order in ExitWindow.
  CallOnce(_callback, result);
  OnWindowClose();
}

void EndMovesWindow::GiveMovesRewardForVideo() {
  if (TaskController* tasks = TaskController::Instance()) tasks->GiveMovesForVideo();
}

}  // namespace bw
