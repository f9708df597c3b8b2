#pragma once

#include "engine/scene/component.h"

namespace bw {

class FieldShake;
class ParticleSystem;

// A blast that stands alone, for any screen: a flash, a cloud, and a shake of whatever is put under its
// "ShakePoint".
class EhinusExpodeEffect : public Component {
 public:
  void ShowEffect();

 private:
  void Bind(Binder& bind) override;

  Ref<FieldShake> _shakePoint;
  Ref<ParticleSystem> _explode;
  Ref<ParticleSystem> _bubbles;
};

}  // namespace bw
