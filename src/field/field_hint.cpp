#include "field/field_hint.h"

#include "app/sound/sound_manager.h"
#include "engine/services.h"
#include "field/items/selectable_item.h"

namespace bw {

void FieldHint::SetItems(std::vector<Ref<SelectableItem>> items) {
  StopJumps();
  _hintingItems = std::move(items);
}

void FieldHint::StartHint(float wait) {
  _timeLeft = wait;
  _isArmed = true;
}

void FieldHint::StopHint() {
  StopJumps();
  _isArmed = false;
}

void FieldHint::Update(bool isInputLocked) {
  if (!_isArmed) return;
  // The frame that uses up the wait only counts it; the hint shows from the next one on.
  if (_timeLeft > 0) {
    _timeLeft -= Time::Delta();
    return;
  }
  if (isInputLocked) return;
  _isArmed = false;
  SoundManager::PlaySound(SoundType::MouseOver);
  Jump();
}

void FieldHint::Jump() const {
  for (const Ref<SelectableItem>& item : _hintingItems) {
    if (item) item->StartJumpAnim();
  }
}

void FieldHint::StopJumps() const {
  for (const Ref<SelectableItem>& item : _hintingItems) {
    if (item) item->StopJumpAnim();
  }
}

}  // namespace bw
