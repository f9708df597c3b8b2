#pragma once

#include "events/live_event_button.h"

namespace bw {

// The signpost on the map that leads to the next side level.
class SideLevelsButton : public LiveEventButton {
  void Bind(Binder& bind) override;
  void OnStart() override;
  LiveEventController& GetEvent() const override;
  void OnClick() override;

  Ref<Text> _levelsCount;
};

}  // namespace bw
