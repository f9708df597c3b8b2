/*
 * Gives the creature stages their shared access to the field and its services, and the routines
 * that carry out their work. A stage plans moves one by one and then runs them together, or hands
 * over a list of items to destroy. Both routines end when the field's controllers report that they
 * have finished.
 */
#include "field/stages/field_stage.h"

#include "field/field_controller.h"
#include "field/generation/field_generator.h"
#include "level_data/level_data_error.h"
#include "level_data/season_level.h"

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

std::vector<std::pair<ItemCoords, int>> FieldStage::GradesOf(ItemDataType entry) const {
  std::vector<std::pair<ItemCoords, int>> grades;
  for (const ItemCoords cell : ROW_BY_ROW) {
    // The guard is inside the loop, so a faulty cell costs its own entry and the cells after it
    // are still read.
    try {
      if (const auto value = Level().GetItemValue<GradeValue>(entry, cell.I, cell.J))
        grades.emplace_back(cell, value->grade);
    } catch (const LevelDataError& error) {
      FieldGenerator::WarnLeftOut(entry, cell, error.what());
    }
  }
  return grades;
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
  // The sequence is prepared, started and then closed to further damage before the wait begins.
  destroyer.PrepareDestroySequence(items, nullptr);
  destroyer.DestroySequence();
  destroyer.EndDamageSequence();
  while (destroyer.IsAnimated()) co_await NextFrame();
}

}  // namespace bw
