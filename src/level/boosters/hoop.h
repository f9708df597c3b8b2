#pragma once

#include "level/boosters/booster_actor.h"

namespace bw {

class Animator;

// The pitchfork: it flies to the chosen item and stabs it.
class Hoop : public BoosterActor {
 public:
  Routine Run(FieldController& field, Ref<BaseItem> target) override;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;

  Ref<Animator> _animator;
  bool _isUsePointPassed = false;
};

}  // namespace bw
