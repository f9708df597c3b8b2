/*
 * Switches the lives panel between its usual look and a countdown of unlimited lives.
 * UpdateUnlimIndication, run at the start and on each change of the status, starts or stops the
 * one countdown routine, which clears the status itself when time is up.
 */
#include "ui/map/map_lives_display.h"

#include "app/app_controller.h"
#include "app/time/timer_helper.h"
#include "engine/scene/binder.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "progress/user_data_holder.h"
#include "shop/bank/buy_lives_window.h"

namespace bw {

void MapLivesDisplay::Bind(Binder& bind) {
  bind.Own(BuyLivesButton);
  bind.Child(LivesCommonGroup, "LivesCommon");
  bind.Child(LivesUnlimitedGroup, "LivesUnlimited");
  bind.Child(_timerText, "LivesUnlimited/TimerText");
}

void MapLivesDisplay::OnEnable() {
  Listen(BuyLivesButton->OnClick, [] {
    if (!UserDataHolder::GetUnlimitedState()) BuyLivesWindow::Show(BuyLivesReason::Store);
  });
  Listen(UserDataHolder::PlayerUnlimChanged, &MapLivesDisplay::UpdateUnlimIndication);
  Listen(AppController::GetInstance().OnApplicationUnpause, [this] { SyncUnlimTimerControl(); });
}

void MapLivesDisplay::UpdateUnlimIndication() {
  const bool unlimited = UserDataHolder::GetLocalUnlimUnlimStatus();
  ShowUnlimited(unlimited);
  if (!unlimited) {
    _countdown.Stop();
  } else if (!_countdown.IsRunning()) {
    _countdown = StartRoutine(UnlimTimerControl());
  }
}

void MapLivesDisplay::ShowUnlimited(bool unlimited) {
  LivesUnlimitedGroup->SetActive(unlimited);
  LivesCommonGroup->SetActive(!unlimited);
  BuyLivesButton->SetInteractable(!unlimited);
}

Routine MapLivesDisplay::UnlimTimerControl() {
  while (UserDataHolder::GetLocalUnlimUnlimStatus()) {
    const TimeSpan remaining = UserDataHolder::GetLocalUnlimAppEndUnlimTime();
    // The last second is not shown, and a time already past ends the loop as well.
    if (remaining.TotalSeconds() <= 1) break;
    _timerText->SetText(TimerHelper::GetUnlimTimerString(remaining));
    co_await Seconds(1);
  }
  UserDataHolder::ClearLocalUnlimStatusThroughMap();
  // The routine restores the usual panel itself, without relying on a change event.
  ShowUnlimited(false);
}

void MapLivesDisplay::SyncUnlimTimerControl() const {
  if (_countdown.IsRunning()) UserDataHolder::TryReplaceLocalUnlimPurcahaseTime();
}

}  // namespace bw
