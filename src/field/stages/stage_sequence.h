#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "field/reasons_of_a_mess.h"
#include "field/stages/field_stage.h"

namespace bw {

// Owns the creatures' stages, and knows the order in which they take their turns after a move.
class StageSequence {
 public:
  explicit StageSequence(FieldController& field) : _field(field) {}

  // Makes every stage that has a turn, and runs their Init.
  void Init();
  void BeforeFall();

  // The reason of the stage that follows; None begins the sequence, and is the answer after its last stage.
  static ReasonsOfAMess After(ReasonsOfAMess reason);
  // Plays the turns of that stage and starts the fall, unless one of them has lost the level.
  Routine Play(ReasonsOfAMess stage);

  template <class T>
  T& Get() {
    for (const auto& stage : _stages) {
      if (const FieldStage& known = *stage; typeid(known) == typeid(T)) return static_cast<T&>(*stage);
    }
    return static_cast<T&>(*_stages.emplace_back(std::make_unique<T>(_field)));
  }

 private:
  FieldController& _field;
  std::vector<std::unique_ptr<FieldStage>> _stages;
};

}  // namespace bw
