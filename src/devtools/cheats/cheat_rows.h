#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace bw {

class Button;
class Text;
class Toggle;

// A row of the cheat window that shows a line of text.
class TextLabelUI : public Component {
 public:
  void UpdateText(const std::string& text) const;

 protected:
  void Bind(Binder& bind) override;

 private:
  Ref<Text> _text;
};

// A row that is a button. It listens whenever it is enabled, so it works again after being covered.
class ButtonUI : public TextLabelUI {
 public:
  void Initialise(const std::string& text, Action callback);

 protected:
  void Bind(Binder& bind) override;

 private:
  void OnEnable() override;

  Ref<Button> _mainButton;
  Action _requestedAction;
};

// The same row for a template that wants its own name. No page uses one.
class ButtonPreciseUI : public ButtonUI {};

// A button with a check box. A click asks for the opposite state, and the box flips only when the owner
// reports success through the callback that Initialise answers.
class CheckBoxWithButtonUI : public ButtonUI {
 public:
  using Switch = std::function<void(bool)>;

  Switch Initialise(bool status, const std::string& text, Switch requestedAction);

 private:
  void Bind(Binder& bind) override;

  Ref<Toggle> _checkBox;
};

}  // namespace bw
