/*
 * Sets off the shake and both bursts in the same frame; the shake runs on as a routine, so
 * ShowEffect returns at once.
 */
#include "level/effects/ehinus_expode_effect.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/binder.h"
#include "level/effects/field_shake.h"

namespace bw {

void EhinusExpodeEffect::Bind(Binder& bind) {
  bind.Child(_shakePoint, "ShakePoint");
  bind.Child(_explode, "Explode");
  bind.Child(_bubbles, "Bubbles");
}

void EhinusExpodeEffect::ShowEffect() {
  StartRoutine(_shakePoint->Shake());
  _explode->Emit(2);
  _bubbles->Emit(80);
}

}  // namespace bw
