/*
 * Puts the number of side levels still ahead on the button, and opens the start window when it is
 * clicked.
 */
#include "events/side_levels/side_levels_button.h"

#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/widgets/text.h"
#include "events/side_levels/side_levels_controller.h"
#include "ui/windows/windows_controller.h"

namespace bw {

void SideLevelsButton::Bind(Binder& bind) {
  LiveEventButton::Bind(bind);
  bind.Child(_levelsCount, "LevelsCount/Label");
}

void SideLevelsButton::OnStart() {
  // With an event progress of 3 out of 10 the label reads 7. It is written here only, so later
  // progress does not change it.
  _levelsCount->SetText(
      ToText(SideLevelsController::MAX_PROGRESS - SideLevelsController::Instance().GetEventProgress()));
  LiveEventButton::OnStart();
}

LiveEventController& SideLevelsButton::GetEvent() const {
  return SideLevelsController::Instance();
}

void SideLevelsButton::OnClick() {
  WindowsController::GetInstance().ShowWindow(WindowType::SideLevelsStart);
}

}  // namespace bw
