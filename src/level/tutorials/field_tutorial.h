#pragma once

#include <vector>

#include "app/text/lang_element.h"
#include "field/item_coords.h"
#include "level/tutorials/tutorial_subject.h"

namespace bw {

class Json;

// One thing that a tutorial says and shows.
struct TutorialStepObject {
  LangElement Tip{};
  // Two cells are a swap, from the first to the second; one is a booster's target.
  std::vector<ItemCoords> HintCoords;
  // Their cells are lit. A move is best made on or beside the first.
  std::vector<TutorialSubject> Subjects;
  // Points at the button of the booster that is being taught.
  bool IsBonusSelect = false;
  bool IsGoalsLit = false;
};

// The steps of one tutorial, and how far the player has come in them. docs/tutorials.md describes the data.
class FieldTutorial {
 public:
  // Throws JsonError at an unknown text or subject, or a cell off the field.
  explicit FieldTutorial(const Json& data);

  // False when no step is left.
  bool Advance();
  // After an Advance that has answered true.
  const TutorialStepObject& CurrentStep() const { return Steps.at(_currentStep - 1); }

  std::vector<TutorialStepObject> Steps;
  LangElement PostMessage = LangElement::tutorial_end;

 private:
  // The number of steps shown so far.
  size_t _currentStep = 0;
};

}  // namespace bw
