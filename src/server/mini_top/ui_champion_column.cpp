/*
 * Grows a podium bar along a curve, one frame at a time, once its animation is enabled.
 */
#include "server/mini_top/ui_champion_column.h"

#include "engine/scene/binder.h"
#include "engine/services.h"

namespace bw {

void UIChampionColumn::Bind(Binder& bind) {
  UIBaseMiniTopItem::Bind(bind);
  bind.Child(_columnRect, "Bar");
  bind.Read(_maxColumnAmp, "height");
  bind.Read(_columnAnimation, "growth");
}

void UIChampionColumn::Initialize(const MiniTopPersonData& data) {
  UIBaseMiniTopItem::Initialize(data);
  RefreshHeight();
}

void UIChampionColumn::OnUpdate() {
  if (!_isAnimationEnabled || _timer >= 1) return;
  RefreshHeight();
  _timer += Time::Delta();
}

void UIChampionColumn::RefreshHeight() const {
  // At a share of 0.5 and a full height of 210 the bar is 105 high and centred at 52.5, which
  // keeps its foot at 0.
  _columnRect->size.y = _columnAnimation.Evaluate(_timer) * _maxColumnAmp;
  _columnRect->position.y = _columnRect->size.y / 2;
}

}  // namespace bw
