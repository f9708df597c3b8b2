/*
 * Passes two keyed events of the animator on by name; other names are ignored, and the argument
 * travels only with the string event.
 */
#include "field/items/animation_events_helper.h"

#include "engine/animation/animator.h"
#include "engine/scene/binder.h"

namespace bw {

void AnimationEventsHelper::Bind(Binder& bind) {
  Ref<Animator> animator;
  bind.Own(animator);
  animator->OnEvent.Subscribe(this, [this](std::string_view name, std::string_view argument) {
    if (name == "Helper_FireOnAnimationComplete") Helper_FireOnAnimationComplete();
    if (name == "Helper_FireOnAnimationCompleteString") Helper_FireOnAnimationCompleteString(argument);
  });
}

}  // namespace bw
