/*
 * Steers one star each frame towards its target, then destroys it and reports to its emitter.
 */
#include "level/particles/emmited_star.h"

#include "engine/scene/binder.h"
#include "engine/services.h"
#include "level/particles/task_star_emmiter.h"
#include "progress/game_constants.h"

namespace bw {

namespace {
constexpr float SPEED = GameConstants::ITEM_SPEED * GameConstants::TEMP_REDESIGN_SCALE;
}

void EmmitedStar::Bind(Binder& bind) {
  bind.Read(_direction, "direction");
}

void EmmitedStar::Init(Vec2 worldTarget, TaskStarEmmiter& emmitter) {
  _controller = &emmitter;
  _target = GetNode().Parent()->ToLocal(worldTarget);
}

void EmmitedStar::OnUpdate() {
  Node& star = GetNode();
  const Vec2 way = _target - star.position;
  // Stopping within one unit also keeps a zero vector from Normalized below.
  if (way.SquaredLength() <= 1 || way.y >= 0) {
    star.Destroy();
    _controller->ReportStarFinished(star.WorldPosition());
    return;
  }
  // At 60 frames a second each step turns about 1/60 of the way; the clamp keeps a very long frame
  // from overshooting.
  _direction = Lerp(_direction, way.Normalized(), Clamp01(Time::Delta()));
  star.position += _direction * (Time::Delta() * SPEED);
}

}  // namespace bw
