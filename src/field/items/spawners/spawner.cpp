/*
 * Runs the countdown and the stock of releases behind every spawner, redrawing the badge at each
 * change. Restarting and using up a release are separate calls for the derived class to make.
 */
#include "field/items/spawners/spawner.h"

#include <algorithm>
#include <string>

#include "engine/animation/animator.h"
#include "engine/scene/binder.h"
#include "engine/widgets/text.h"

namespace bw {

void Spawner::Bind(Binder& bind) {
  BaseItem::Bind(bind);
  bind.Child(_animator, "Actor");
  bind.Child(_badge, "Countdown");
  bind.Child(_number, "Countdown/Number");
}

void Spawner::SetRules(int period, int releaseLimit) {
  _period = std::max(period, 0);
  _releaseLimit = releaseLimit;
  RestartCountdown();
}

bool Spawner::CountDown(int amount) {
  // Surplus is lost: 8 chips against a count of 5 leave 0, and nothing carries over into the next
  // period.
  _countToSpawn = std::max(_countToSpawn - amount, 0);
  RefreshGraphics();
  return _countToSpawn == 0 && _releaseLimit > 0;
}

void Spawner::RestartCountdown() {
  _countToSpawn = _period;
  RefreshGraphics();
}

void Spawner::CountRelease() {
  --_releaseLimit;
  RefreshGraphics();
}

void Spawner::RefreshGraphics() {
  _badge->SetActive(_releaseLimit > 0);
  _number->SetText(_countToSpawn > 0 ? std::to_string(_countToSpawn) : "!");
}

}  // namespace bw
