/*
 * Listens to the field's own events and turns each into an entry; Follow moves the listening to a
 * new field.
 */
#include "harness/field_trace.h"

#include "field/field_controller.h"
#include "harness/level_control.h"
#include "level/task_controller.h"

namespace bw {

void FieldTrace::Follow() {
  FieldController* field = FieldController::Instance();
  // Following the same field again must change nothing, or each frame would wipe the entries. With
  // no field the old entries stay.
  if (!field || field == _field.Get()) return;
  _field = field;
  _entries = Json::Array();
  _reports = 0;
  field->OnFieldSettled.Subscribe(
      this, [this](ReasonsOfAMess reason) { _entries.Add(Json::Object({{"settled", NameOf(reason)}})); });
  field->OnStepEnded.Subscribe(this, [this] { OnStepEnded(); });
}

void FieldTrace::OnStepEnded() {
  const TaskController& tasks = *_field->TaskController;
  _entries.Add(Json::Object(
      {{"report", ++_reports}, {"moves", tasks.GetCurrentMoves()}, {"goals", GoalsLeft(tasks)}}));
}

}  // namespace bw
