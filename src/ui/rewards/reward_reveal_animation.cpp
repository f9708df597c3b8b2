#include "ui/rewards/reward_reveal_animation.h"

#include "engine/scene/node.h"

namespace bw {

namespace {

Tween Pulse(Node& node, float factor, float seconds) {
  return Tween::Scale(node, node.scale * factor, seconds)
      .SetEase(Easing::InOutSine)
      .SetLoops(Tween::FOREVER, Tween::Loop::Yoyo)
      .SetUnscaled();
}

}  // namespace

void RewardRevealAnimation::Play(const Component& window, const std::vector<Node*>& items, Node* highlight) {
  auto* reveal = window.GetNode().GetComponent<RewardRevealAnimation>();
  (reveal ? *reveal : window.GetNode().AddComponent<RewardRevealAnimation>()).Run(items, highlight);
}

void RewardRevealAnimation::Run(const std::vector<Node*>& items, Node* highlight) {
  Stop();
  float delay = StartDelay;
  for (Node* item : items) {
    if (!item || !item->IsActive()) continue;
    PopIn(*item, delay);
    delay += ItemStagger;
  }
  if (highlight)
    _motions.push_back({highlight, highlight->scale, Pulse(*highlight, HighlightScale, HighlightDuration)});
}

void RewardRevealAnimation::PopIn(Node& item, float delay) {
  const Vec2 restScale = std::exchange(item.scale, {});
  _lastPopIn =
      Tween::Scale(item, restScale, ItemDuration).SetEase(Easing::OutBack).SetDelay(delay).SetUnscaled();
  _lastPopIn.OnComplete([this, index = _motions.size()] {
    Motion& motion = _motions[index];
    motion.tween = Pulse(*motion.node, IdleScale, IdleDuration);
  });
  _motions.push_back({&item, restScale, _lastPopIn});
}

// The scales go back, or the next reveal would take a half-grown size for the right one.
void RewardRevealAnimation::Stop() {
  for (const Motion& motion : std::exchange(_motions, {})) {
    motion.tween.Kill();
    if (motion.node) motion.node->scale = motion.restScale;
  }
}

}  // namespace bw
