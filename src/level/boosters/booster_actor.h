#pragma once

#include "engine/scene/component.h"

namespace bw {

class BaseItem;
class FieldController;

// Plays a booster on the field, in the field's own frame. It is hidden between uses.
class BoosterActor : public Component {
 public:
  // Takes the field through the booster's whole use, up to the fall that follows. The target may be null for
  // the tornado only.
  virtual Routine Run(FieldController& field, Ref<BaseItem> target) = 0;

 protected:
  // Moves one frame's way. True once it is there.
  bool Approach(Vec2 target);
  // A callback for the field, which sets `_isFieldDone`.
  Action ExpectField();

  bool _isFieldDone = false;
};

}  // namespace bw
