#pragma once

#include "base/date_time.h"
#include "engine/scene/component.h"

namespace bw {

class Button;
class LiveEventController;
class Text;

// An event's button on the map, with its countdown. It is there only while the event runs.
class LiveEventButton : public Component {
 protected:
  void Bind(Binder& bind) override;
  void OnStart() override;

  virtual LiveEventController& GetEvent() const = 0;
  virtual void OnClick() = 0;

 private:
  void OnEnable() override;
  void OnTimerTick(TimeSpan timeLeft);

  Ref<Button> _button;
  Ref<Text> _timer;
};

}  // namespace bw
