#pragma once

#include <array>

#include "engine/scene/component.h"
#include "level/effects/light_type.h"

namespace bw {

class LightingEffect;

// Eight beams around one point.
class LightingEffectController : public Component {
 public:
  void Play(LightType type) const;

 private:
  void Bind(Binder& bind) override;

  // Counter-clockwise from the right.
  std::array<Ref<LightingEffect>, 8> _beams;
};

// A place on the screen from which beams are shot.
class EmmiterController : public Component {
 public:
  void PlayLighting(LightType type) const { _lightingController->Play(type); }
  Vec2 GetPos() const;

 private:
  void Bind(Binder& bind) override;

  Ref<LightingEffectController> _lightingController;
};

}  // namespace bw
