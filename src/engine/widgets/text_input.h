#pragma once

#include <string>

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace bw {

// A line of typed text, shown by its child "Value", with an optional child "Placeholder". A press gives it
// the keyboard; Return or a press elsewhere ends the edit.
class TextInput : public Component, public PointerHandler {
 public:
  const std::string& GetText() const { return _text; }
  // Raises OnValueChanged when that is a change.
  void SetText(std::string text);

  Event<const std::string&> OnValueChanged;
  Event<const std::string&> OnEndEdit;

 private:
  std::string _text;
};

}  // namespace bw
