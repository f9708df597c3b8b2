#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace bw {

// Pops a window's prizes in one after another, and then keeps them breathing.
class RewardRevealAnimation : public Component {
 public:
  static constexpr float StartDelay = 0.25f;
  static constexpr float ItemDuration = 0.35f;
  static constexpr float ItemStagger = 0.12f;
  static constexpr float IdleScale = 1.06f;
  static constexpr float IdleDuration = 0.8f;
  static constexpr float HighlightScale = 1.08f;
  static constexpr float HighlightDuration = 0.6f;

  // Hidden items are passed over. The highlight pulses from the start. Replaces the window's last reveal.
  static void Play(const Component& window, const std::vector<Node*>& items, Node* highlight = nullptr);

  // An item has yet to reach its size.
  bool IsRevealing() const { return _lastPopIn.IsActive(); }

 private:
  struct Motion {
    Ref<Node> node;
    Vec2 restScale;
    Tween tween;
  };

  void OnDestroy() override { Stop(); }
  void Run(const std::vector<Node*>& items, Node* highlight);
  void PopIn(Node& item, float delay);
  void Stop();

  std::vector<Motion> _motions;
  Tween _lastPopIn;
};

}  // namespace bw
