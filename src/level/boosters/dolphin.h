#pragma once

#include "level/boosters/booster_actor.h"

namespace bw {

// The plow: it drives up the chosen column and hits each item as it passes.
class Dolphin : public BoosterActor {
 public:
  Routine Run(FieldController& field, Ref<BaseItem> target) override;
};

}  // namespace bw
