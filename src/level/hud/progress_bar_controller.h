#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace bw {

class Slider;
class Text;
struct LevelTerms;

// The score, and its bar with a lamp for each star. The bar glides after the points.
class ProgressBarController : public Component {
 public:
  void Init(const LevelTerms& task);
  // A lamp lights above its threshold, though the star counts from the threshold on.
  void RefreshProgressBar(int points);
  // Half way at bronze, 0.74 at silver, full at gold.
  float GetBarValue(float points) const;

 private:
  void Bind(Binder& bind) override;
  void OnPrepareDraw() override;

  Ref<Slider> _slider;
  Ref<Text> _score;
  std::vector<Ref<Node>> _enabledStars;
  std::array<float, 3> _pointsTask{};
  int _points = 0;
  float _shownPoints = 0;
  double _shownTime = 0;
};

}  // namespace bw
