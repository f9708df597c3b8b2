/*
 * Plays the sweep over the field during its shuffle. The field may call back within the two
 * seconds, as the flag keeps its answer until it is looked at.
 */
#include "level/boosters/tornado.h"

#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "field/field_controller.h"

namespace bw {

namespace {
constexpr float TIME = 2;
}

Routine Tornado::Run(FieldController& field, Ref<BaseItem>) {
  GetNode().SetWorldPosition(field.GetNode().WorldPosition());
  GetNode().RequireComponent<Animator>().Play("sweep");
  field.UseTornado(ExpectField());
  co_await Seconds(TIME);
  co_await Until([this] { return _isFieldDone; });
  field.EndTornado();
}

}  // namespace bw
