#pragma once

#include <string>

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace bw {

class Text;

// A line of typed text, shown by its child "Value", with optional children "Placeholder" and "Caret". A press
// gives it the keyboard; Return or a press elsewhere ends the edit.
class TextInput : public Component, public PointerHandler {
 public:
  const std::string& GetText() const { return _text; }
  // Raises OnValueChanged when that is a change.
  void SetText(std::string text);
  void BeginEdit() { SetEditing(true); }
  bool IsEditing() const { return _isEditing; }

  Event<const std::string&> OnValueChanged;
  Event<const std::string&> OnEndEdit;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPrepareDraw() override;
  void OnPointerDown(const PointerEvent&) override { BeginEdit(); }
  void OnPress(Node* pressed);
  void OnKey(std::string_view key);
  void OnText(std::string_view typed);
  void SetEditing(bool editing);
  void EndEdit();
  void Show();

  Ref<Text> _value;
  Ref<Node> _placeholder;
  Ref<Node> _caret;
  std::string _text;
  int _maxLength = 256;
  bool _digitsOnly = false;
  bool _isEditing = false;
  double _lastEditTime = 0;
};

}  // namespace bw
