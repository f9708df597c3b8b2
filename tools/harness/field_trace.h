#pragma once

#include "base/json.h"
#include "base/ref.h"

namespace bw {

class FieldController;

// What the field on the screen has told since it opened, in order: each reason with which a fall came to
// rest, `{"settled": "Locust"}`, and each report of a step to the goals, `{"report": 3, "moves": 17,
// "goals": {...}}`. A move or a booster ends in exactly one report.
class FieldTrace : public Tracked {
 public:
  // Call it after every frame: it starts over when another field has come.
  void Follow();
  const Json& Entries() const { return _entries; }
  int Reports() const { return _reports; }

 private:
  void OnStepEnded();

  Ref<FieldController> _field;
  Json _entries = Json::Array();
  int _reports = 0;
};

}  // namespace bw
