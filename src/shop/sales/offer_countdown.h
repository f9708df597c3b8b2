#pragma once

#include <string>

#include "base/date_time.h"
#include "engine/scene/component.h"

namespace bw {

class Text;

// Counts the seasonal offer's day down on its child "Label". The time left is read from the clock each frame
// rather than counted down by frame times, so a pause of the game is caught up as soon as it resumes.
class OfferCountdown : public Component {
 public:
  // "{0}" in the format is the time.
  void Start(std::string format = "{0}");

  Event<> OnFinished;

 private:
  void Bind(Binder& bind) override;
  void OnUpdate() override;

  void Show(TimeSpan left) const;

  Ref<Text> _label;
  std::string _format;
  bool _isRunning = false;
};

}  // namespace bw
