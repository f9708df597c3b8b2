/*
 * Turns a tutorial's JSON into a list of steps and keeps a count of how many have been shown. A
 * text, subject or cell that can't be resolved throws JsonError out of the constructor, so no
 * half-read tutorial comes into being.
 */
#include "level/tutorials/field_tutorial.h"

#include "base/json.h"

namespace bw {
namespace {

LangElement ReadText(const Json& key) {
  const std::optional<LangElement> element = FindLangElement(key.AsString());
  if (!element) throw JsonError(key.Dump() + " is no text");
  return *element;
}

TutorialStepObject ReadStep(const Json& data) {
  TutorialStepObject step;
  step.Tip = ReadText(data["tip"]);
  step.IsBonusSelect = data.GetBool("button");
  step.IsGoalsLit = data.GetBool("goals");
  for (const Json& cell : data.GetArray("cells")) {
    step.HintCoords.push_back({cell[size_t{0}].AsInt(), cell[1].AsInt()});
    if (!step.HintCoords.back().IsValid()) throw JsonError(cell.Dump() + " is not on the field");
  }
  for (const std::string& name : data.GetStrings("about")) {
    step.Subjects.push_back(FindTutorialSubject(name));
    if (!step.Subjects.back()) throw JsonError(name + " is nothing on the field");
  }
  return step;
}

}  // namespace

FieldTutorial::FieldTutorial(const Json& data) {
  for (const Json& step : data.GetArray("steps")) Steps.push_back(ReadStep(step));
  if (data.Has("closing")) PostMessage = ReadText(data["closing"]);
}

bool FieldTutorial::Advance() {
  // With two steps the answers are true, true, false. The count stops at 2, so CurrentStep still
  // gives the last step after a refusal.
  if (_currentStep >= Steps.size()) return false;
  ++_currentStep;
  return true;
}

}  // namespace bw
