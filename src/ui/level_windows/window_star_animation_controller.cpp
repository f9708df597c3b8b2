/*
 * Turns the animator's named events into sparks and visible stars. StartAnimation stores the
 * callback and the star count before it sets the animator going, since the event handlers read
 * both.
 */
#include "ui/level_windows/window_star_animation_controller.h"

#include <algorithm>

#include "base/text.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/binder.h"

namespace bw {

namespace {
constexpr int PARTICLES_PER_STAR = 100;
}

void WindowStarAnimationController::Bind(Binder& bind) {
  bind.Children(_stars, "Star");
  bind.Children(_glows, "Glow");
  bind.Children(_particleSystems, "Sparks");
  bind.Own(_animator);
}

void WindowStarAnimationController::OnEnable() {
  Listen(_animator->OnEvent, [this](std::string_view name, std::string_view argument) {
    // An argument that is not a number counts as index 0.
    if (name == "EmmitPartcles") EmmitPartcles(static_cast<size_t>(ParseInt(argument).value_or(0)));
    if (name == "OnAimationEnds") CallOnce(_callback);
  });
}

void WindowStarAnimationController::StartAnimation(int stars, Action callback) {
  _callback = std::move(callback);
  if (stars <= 0) return CallOnce(_callback);
  _totalStars = static_cast<size_t>(stars);
  // The glows are set before the animation starts, while the stars wait for their own events.
  for (size_t i = 0; i < _glows.size(); ++i) _glows[i]->SetActive(i < _totalStars);
  _animator->SetInteger("activated", 1);
}

void WindowStarAnimationController::EmmitPartcles(size_t index) {
  // There must be a particle system for each index that the animation sends, as at() throws beyond
  // the end.
  _particleSystems.at(index)->Emit(PARTICLES_PER_STAR);
  // With 2 stars won, events 0 and 1 reveal a star and event 2 reveals none.
  if (index < std::min(_stars.size(), _totalStars)) _stars[index]->SetActive(true);
}

}  // namespace bw
