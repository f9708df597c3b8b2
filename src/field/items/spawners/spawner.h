#pragma once

#include <limits>

#include "field/items/base_item.h"

namespace bw {

class Animator;
class Text;

// A lair, nest or hive: counts down moves or chips on a badge, lets a creature out, and starts again. It
// stays in its cell whatever hits it.
class Spawner : public BaseItem {
 public:
  void RefreshGraphics() override;

 protected:
  static constexpr int UNLIMITED = std::numeric_limits<int>::max();

  void Bind(Binder& bind) override;

  void SetRules(int period, int releaseLimit);
  // True when a creature is due. It stays due until the countdown is restarted.
  bool CountDown(int amount);
  void RestartCountdown();
  void CountRelease();

  Ref<Animator> _animator;

 private:
  int _period = 0;
  int _countToSpawn = 0;
  int _releaseLimit = 0;
  Ref<Node> _badge;
  Ref<Text> _number;
};

}  // namespace bw
