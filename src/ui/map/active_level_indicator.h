#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace bw {

class Text;

// The pin over the level that is to be played next.
class ActiveLevelIndicator : public Component {
 public:
  // Units a second.
  static constexpr float SPEED = 300;

  void StartMove(Vec2 target, Action callback = {});
  bool GetMovingState() const { return _target.has_value(); }
  void SetLevelNumber(std::string text);

 private:
  void Bind(Binder& bind) override;
  void OnUpdate() override;

  Ref<Text> levelNumberText;
  std::optional<Vec2> _target;
  Action _callback;
};

}  // namespace bw
