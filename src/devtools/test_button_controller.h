#pragma once

#include <string>

#include "engine/scene/component.h"

namespace bw {

class Button;

// A button that leads to a developer's tool: "opens" is "windowsTester" or "cheats". It hides itself unless
// the cheats are switched on.
class TestButtonController : public Component {
 private:
  enum class Tool { WindowsTester, Cheats };

  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnTestButtonClick();

  Ref<Button> _button;
  Tool _tool = Tool::WindowsTester;
};

}  // namespace bw
