#include "field/items/movers/sheep.h"

#include "engine/animation/animator.h"
#include "engine/scene/binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "field/tiles_destroyer.h"

namespace bw {
namespace {

constexpr float TURN_TIME = 0.44f;

}  // namespace

void Sheep::Bind(Binder& bind) {
  SelectableItem::Bind(bind);
  bind.Own(_animator);
  bind.Child(_turnsText, "Number");
  bind.Child(_arrow, "Arrow");
  bind.Child(_arrowAnimator, "Direction");
}

void Sheep::SetSheepRules(const std::vector<int>& quantity, const std::vector<bool>& isClockWise) {
  // A negative count would turn the ring at every move; it counts as one.
  for (std::size_t n = 0; n < std::min(quantity.size(), isClockWise.size()); ++n) {
    if (quantity[n] != 0) _programme.push_back({std::max(quantity[n], 1), isClockWise[n]});
  }
  // A sheep without a programme never turns, and shows no count that would suggest it does.
  if (_programme.empty()) {
    _arrow->SetActive(false);
    _turnsText->GetNode().Parent()->SetActive(false);
    return;
  }
  _stepsLeft = _programme.front().quantity;
  RefreshVisualData();
}

bool Sheep::SheepTurn() {
  if (_sheepStatus == SheepConditions::Stunned) {
    SetStatus(SheepConditions::Idle);
    return false;
  }
  if (_programme.empty()) return false;
  --_stepsLeft;
  RefreshVisualData();
  if (_stepsLeft > 0) return false;
  SetStatus(ClockWiseRotation() ? SheepConditions::MixClockWise : SheepConditions::MixCounterClockWise);
  // The count and the arrow of this turn stay on show until its animation is over.
  After(TURN_TIME, [this] { RefreshVisualData(); });
  return true;
}

void Sheep::UpdateNextTurn() {
  _currentStepNumber = (_currentStepNumber + 1) % _programme.size();
  _stepsLeft = _programme[_currentStepNumber].quantity;
  _sheepStatus = SheepConditions::Idle;
  if (!_animator->IsBusy()) RefreshVisualData();
}

// A sheep in the middle of its turn shrugs the hit off.
void Sheep::Damage(TilesDestroyer& destroyer) {
  if (_sheepStatus == SheepConditions::Idle) SetStatus(SheepConditions::Stunned);
  _motion.Start(BodyMotion::Kind::Jolt);
  destroyer.OnSingleTileDamaged(*this, false);
}

void Sheep::DamageFinal(TilesDestroyer& destroyer) {
  destroyer.ClearMainField(Coords);
  GetNode().Destroy();
}

void Sheep::SetStatus(SheepConditions status) {
  constexpr std::string_view STATES[] = {"Idle", "Stunned", "MixClockWise", "MixCounterClockWise"};
  _sheepStatus = status;
  _animator->Play(STATES[static_cast<int>(status)]);
}

void Sheep::RefreshVisualData() {
  _turnsText->SetText(std::to_string(_stepsLeft));
  _arrow->SetPicture(ClockWiseRotation() ? "sheep_arrow_cw" : "sheep_arrow_ccw");
  _arrowAnimator->SetInteger("Direction", ClockWiseRotation() ? 1 : 2);
}

}  // namespace bw
