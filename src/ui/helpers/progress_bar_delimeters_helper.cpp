/*
 * Places the marks by interpolating in world space, so they may hang under a different parent than
 * the two end nodes. Bind leaves either end optional, and PlaceDelimeters logs and moves nothing
 * without both.
 */
#include "ui/helpers/progress_bar_delimeters_helper.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "engine/scene/binder.h"

namespace bw {

void ProgressBarDelimetersHelper::Bind(Binder& bind) {
  bind.OptionalChild(_startPosition, "Start");
  bind.OptionalChild(_endPosition, "End");
  bind.Children(_delimeters, "Mark");
}

void ProgressBarDelimetersHelper::PlaceDelimeters() const {
  if (!_startPosition) return Log::Info("Set Start Position");
  if (!_endPosition) return Log::Info("Set End Position");
  Log::Info(Format("startPosition = ({0}, {1})", _startPosition->position.x, _startPosition->position.y));
  Log::Info(Format("end Position = ({0}, {1})", _endPosition->position.x, _endPosition->position.y));
  Log::Info(Format("count = {0}", _delimeters.size()));

  // Five marks have 4 gaps and land at 0, 0.25, 0.5, 0.75 and 1. The floor of 1 keeps a single
  // mark from dividing 0 by 0.
  const float gaps = std::max(static_cast<float>(_delimeters.size()) - 1, 1.0f);
  for (size_t i = 0; i < _delimeters.size(); ++i) {
    if (!_delimeters[i]) continue;
    _delimeters[i]->SetWorldPosition(
        Lerp(_startPosition->WorldPosition(), _endPosition->WorldPosition(), static_cast<float>(i) / gaps));
  }
}

}  // namespace bw
