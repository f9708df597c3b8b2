#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace bw {

// Stands beside an animator and turns its keyed events "Helper_FireOnAnimationComplete" and
// "Helper_FireOnAnimationCompleteString" into events for the item that waits for them.
class AnimationEventsHelper : public Component {
 public:
  void Helper_FireOnAnimationComplete() const { OnAnimationComplete.Raise(); }
  void Helper_FireOnAnimationCompleteString(std::string_view str) const {
    OnAnimationCompleteString.Raise(str);
  }

  Event<> OnAnimationComplete;
  Event<std::string_view> OnAnimationCompleteString;

 private:
  void Bind(Binder& bind) override;
};

}  // namespace bw
