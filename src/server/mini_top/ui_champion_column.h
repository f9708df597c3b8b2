#pragma once

#include "engine/tween/curve.h"
#include "server/mini_top/ui_base_mini_top_item.h"

namespace bw {

// One step of the champion's podium, which grows from the ground and lifts its person.
class UIChampionColumn : public UIBaseMiniTopItem {
 public:
  void Initialize(const MiniTopPersonData& data) override;
  void StartAnimation() { _isAnimationEnabled = true; }

 private:
  void Bind(Binder& bind) override;
  void OnUpdate() override;
  void RefreshHeight() const;

  Ref<Node> _columnRect;
  float _maxColumnAmp = 210;
  // The share of that height over one second.
  Curve _columnAnimation;
  float _timer = 0;
  bool _isAnimationEnabled = false;
};

}  // namespace bw
