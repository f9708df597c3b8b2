/*
 * Launches the stars of the final bonus one by one and tells the task controller as each leaves
 * and lands. StartEmmision sets the countdown and starts the EmmitStars routine. Calls to
 * ReportStarFinished then lower the countdown, and the last one runs the callback.
 */
#include "level/particles/task_star_emmiter.h"

#include <algorithm>

#include "app/sound/sound_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/binder.h"
#include "engine/scene/scene.h"
#include "level/particles/emmited_star.h"
#include "level/task_controller.h"

namespace bw {

namespace {
constexpr float MIN_INTERVAL = 0.2f;
constexpr int SPARKS_PER_STAR = 12;
}  // namespace

void TaskStarEmmiter::Bind(Binder& bind) {
  bind.Anywhere(_taskController, "TaskController");
  bind.Anywhere(_emmisionPoint, "EmmisionPoint");
  bind.Anywhere(_targetPoint, "TargetPoint");
  bind.Child(_sparks, "Sparks");
}

void TaskStarEmmiter::StartEmmision(int starsCount, float timeDelta, Action callback) {
  _callback = std::move(callback);
  // Counts the landings still to come, so a star that lands before the next one leaves is not
  // taken for the last. With 0 stars nothing lands and the callback does not run.
  _starsCounter = starsCount;
  StartRoutine(EmmitStars(starsCount, std::max(timeDelta, MIN_INTERVAL)));
}

Routine TaskStarEmmiter::EmmitStars(int starsCount, float timeDelta) {
  for (int i = 0; i < starsCount; ++i) {
    auto& star = Instantiate<EmmitedStar>("level/bonus_star", GetNode());
    star.GetNode().SetWorldPosition(_emmisionPoint->WorldPosition());
    star.Init(_targetPoint->WorldPosition(), *this);
    _taskController->ReportStarEmmited();
    co_await Seconds(timeDelta);
  }
}

void TaskStarEmmiter::ReportStarFinished(Vec2 worldPosition) {
  const bool isLast = --_starsCounter == 0;
  _taskController->ReportStarDeleted(isLast);
  _sparks->Emit(SPARKS_PER_STAR, _sparks->GetNode().ToLocal(worldPosition));
  if (isLast) CallOnce(_callback);
  SoundManager::PlaySound(SoundType::Star);
}

}  // namespace bw
