#pragma once

#include "level/boosters/booster_actor.h"

namespace bw {

// The whirlwind that sweeps the field while it is shuffled. It ends when both its spin and the shuffle have.
class Tornado : public BoosterActor {
 public:
  Routine Run(FieldController& field, Ref<BaseItem> target) override;
};

}  // namespace bw
