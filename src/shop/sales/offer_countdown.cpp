/*
 * Turns the stored first showing of the seasonal offer into a ticking label. Start shows the time
 * at once, and each OnUpdate shows it again until it reaches zero. OnFinished is then raised once,
 * and the updates do nothing until Start is called again.
 */
#include "shop/sales/offer_countdown.h"

#include <algorithm>

#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/services.h"
#include "engine/widgets/text.h"
#include "platform/clock.h"
#include "progress/user_data_holder.h"
#include "shop/sales/action_farmers_market_window.h"

namespace bw {

namespace {

TimeSpan TimeLeft() {
  const DateTime end =
      UserDataHolder::GetSeasonOfferFirstShow().AddSeconds(ActionFarmersMarketWindow::ACTIVE_TIME);
  // Never negative, so the last text shown is 0:00:00.
  return std::max(end - GetClock().Now(), TimeSpan());
}

}  // namespace

void OfferCountdown::Bind(Binder& bind) {
  bind.Child(_label, "Label");
}

void OfferCountdown::Start(std::string format) {
  _format = std::move(format);
  _isRunning = true;
  Show(TimeLeft());
}

void OfferCountdown::OnUpdate() {
  if (!_isRunning) return;
  const TimeSpan left = TimeLeft();
  Show(left);
  _isRunning = left > TimeSpan();
  if (!_isRunning) OnFinished.Raise();
}

void OfferCountdown::Show(TimeSpan left) const {
  // Total hours, so a full day reads 24:00:00 and not 0:00:00.
  const int hours = static_cast<int>(left.TotalHours());
  _label->SetText(Format(_format, Format("{0}:{1:00}:{2:00}", hours, left.Minutes(), left.Seconds())));
}

}  // namespace bw
