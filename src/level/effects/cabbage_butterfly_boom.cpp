/*
 * Waits for its animation to end, then tells its listeners before the node is destroyed.
 */
#include "level/effects/cabbage_butterfly_boom.h"

#include "engine/scene/binder.h"
#include "field/items/animation_events_helper.h"

namespace bw {

void CabbageButterflyBoom::Bind(Binder& bind) {
  Ref<AnimationEventsHelper> events;
  bind.Own(events);
  events->OnAnimationComplete.Subscribe(this, [this] {
    OnAnimationEnd.Raise();
    GetNode().Destroy();
  });
}

}  // namespace bw
