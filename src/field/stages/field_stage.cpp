#include "field/stages/field_stage.h"

#include "field/field_controller.h"

namespace bw {

FieldStage::FieldStage(FieldController& field) : _field(field), _board(field.GetBoard()) {}

TaskController& FieldStage::Tasks() const {
  return *_field.TaskController;
}

FieldGenerator& FieldStage::Generator() const {
  return *_field.FieldGenerator;
}

const SeasonLevel& FieldStage::Level() const {
  return _field.GetLevel();
}

void FieldStage::AddMove(MovingItem& item, ItemCoords cell, float delay) const {
  _field.Mover().AddItemToMove({&item, cell, delay});
}

Routine FieldStage::RunMoves() const {
  ItemsMoveController& mover = _field.Mover();
  mover.StartMove(nullptr);
  while (mover.GetMoveState()) co_await NextFrame();
}

Routine FieldStage::DestroyItems(std::vector<BaseItem*> items) const {
  TilesDestroyer& destroyer = _field.Destroyer();
  destroyer.PrepareDestroySequence(items, nullptr);
  destroyer.DestroySequence();
  destroyer.EndDamageSequence();
  while (destroyer.IsAnimated()) co_await NextFrame();
}

}  // namespace bw
