#pragma once

#include <string>

#include "engine/scene/component.h"

namespace bw {

class Animator;

// Plays the logo film, lets its last picture stand for a moment, and goes on to the loading screen.
class LogoSceneController : public Component {
 private:
  void Bind(Binder& bind) override;
  void OnStart() override;

  void OnVideoComplete();
  Routine LoadSceneWithDelay(std::string sceneName, float delay);

  Ref<Animator> _film;
};

}  // namespace bw
