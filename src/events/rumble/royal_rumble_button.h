#pragma once

#include "events/live_event_button.h"
#include "events/rumble/royal_rumble_controller.h"
#include "events/rumble/royal_rumble_info.h"
#include "ui/windows/windows_controller.h"

namespace bw {

// The horseshoe on the map, which shows the streak.
class RoyalRumbleButton : public LiveEventButton {
  RoyalRumbleController& GetEvent() const override { return RoyalRumbleController::Instance(); }

  void OnClick() override {
    WindowsController::GetInstance()
        .ShowWindow<RoyalRumbleInfo>(WindowType::RoyalRumbleInfo)
        ->Init(GetEvent().GetCurrentLevel(), false);
  }
};

}  // namespace bw
