/*
 * Ties a button's visibility and label to the countdown of the event that the subclass names.
 * OnStart hides the button without subscribing if the event is not running; otherwise each tick
 * updates it.
 */
#include "events/live_event_button.h"

#include "engine/scene/binder.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "events/countdown_text.h"
#include "events/live_event_controller.h"

namespace bw {

void LiveEventButton::Bind(Binder& bind) {
  bind.Own(_button);
  bind.Child(_timer, "Plate/Label");
}

void LiveEventButton::OnEnable() {
  Listen(_button->OnClick, &LiveEventButton::OnClick);
}

void LiveEventButton::OnStart() {
  LiveEventController& event = GetEvent();
  if (!event.IsRunning()) return SetActive(false);
  event.OnTimerTick.Subscribe(this, &LiveEventButton::OnTimerTick);
  // Fills the label now instead of leaving it until the next tick, up to a second away.
  OnTimerTick(event.GetTimeLeft());
}

void LiveEventButton::OnTimerTick(TimeSpan timeLeft) {
  // Less than a whole second left already hides the button.
  if (timeLeft.WholeSeconds() <= 0) return SetActive(false);
  std::string text = CountdownText(timeLeft);
  if (text != _timer->GetText()) _timer->SetText(std::move(text));
}

}  // namespace bw
