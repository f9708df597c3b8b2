/*
 * Turns the score into a number, lit lamps and a bar position. Init must set the thresholds before
 * points are refreshed; RefreshProgressBar updates text and lamps at once, while OnPrepareDraw
 * lets the bar catch up frame by frame.
 */
#include "level/hud/progress_bar_controller.h"

#include <cmath>

#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/services.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "level_data/level_terms.h"

namespace bw {

namespace {
constexpr std::array MARKS{0.5f, 0.74f, 1.f};
constexpr float GLIDE_RATE = 12;
}  // namespace

void ProgressBarController::Bind(Binder& bind) {
  bind.Child(_slider, "Bar");
  bind.Child(_score, "Points");
  bind.Children(_enabledStars, "Lamp");
  if (_enabledStars.size() > MARKS.size()) bind.Fail("has more lamps than a level has stars");
}

void ProgressBarController::Init(const LevelTerms& task) {
  _pointsTask = {static_cast<float>(task.bronze), static_cast<float>(task.silver),
                 static_cast<float>(task.gold)};
}

void ProgressBarController::RefreshProgressBar(int points) {
  _points = points;
  _score->SetText(ToText(points));
  for (size_t i = 0; i < _enabledStars.size(); ++i) {
    _enabledStars[i]->SetActive(static_cast<float>(points) > _pointsTask[i]);
  }
}

float ProgressBarController::GetBarValue(float points) const {
  if (points >= _pointsTask.back()) return 1;
  float lastThreshold = 0;
  float lastMark = 0;
  for (size_t i = 0; i < MARKS.size(); ++i) {
    const float threshold = _pointsTask[i];
    // Thresholds of 1000, 2000 and 3000 put 1500 points half way from 0.5 to 0.74, at 0.62. A zero
    // threshold is skipped, or zero points would divide zero by zero.
    if (threshold >= points && threshold > 0) {
      return Lerp(lastMark, MARKS[i], (points - lastThreshold) / (threshold - lastThreshold));
    }
    lastThreshold = threshold;
    lastMark = MARKS[i];
  }
  return 0;
}

void ProgressBarController::OnPrepareDraw() {
  const auto elapsed = static_cast<float>(Time::SinceStart() - _shownTime);
  _shownTime = Time::SinceStart();
  // The gap shrinks by exp(-12 * elapsed), so the glide looks alike at any frame rate: after 0.1
  // about 30% of it is left.
  _shownPoints = Lerp(static_cast<float>(_points), _shownPoints, std::exp(-GLIDE_RATE * elapsed));
  _slider->SetValue(GetBarValue(_shownPoints));
}

}  // namespace bw
