/*
 * Gives the boosters their frame-by-frame movement and a flag that turns the field's callback into
 * something a routine can wait for.
 */
#include "level/boosters/booster_actor.h"

#include "engine/scene/node.h"
#include "engine/services.h"
#include "progress/game_constants.h"

namespace bw {

namespace {
constexpr float SPEED = GameConstants::ITEM_SPEED * 2;
}

bool BoosterActor::Approach(Vec2 target) {
  Vec2& position = GetNode().position;
  position = MoveTowards(position, target, SPEED * Time::Delta());
  // An exact comparison: it relies on MoveTowards ending on the target itself.
  return position == target;
}

Action BoosterActor::ExpectField() {
  _isFieldDone = false;
  return [this] { _isFieldDone = true; };
}

}  // namespace bw
