/*
 * Takes typed text while editing and shows it through a Text child. A press on the widget starts
 * the edit, and keys and typed characters then funnel into SetText, which refreshes the children
 * before it tells listeners. EndEdit stops the edit and raises OnEndEdit, while disabling the
 * widget stops it without that event.
 */
#include "engine/widgets/text_input.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "engine/input/input.h"
#include "engine/scene/binder.h"
#include "engine/services.h"
#include "engine/widgets/text.h"
#include "platform/display.h"

namespace bw {

void TextInput::Bind(Binder& bind) {
  bind.Child(_value, "Value");
  bind.OptionalChild(_placeholder, "Placeholder");
  bind.OptionalChild(_caret, "Caret");
  bind.Read(_maxLength, "maxLength");
  bind.Read(_digitsOnly, "digitsOnly");
  GetNode().hitArea = true;
}

void TextInput::OnEnable() {
  Listen(GetInput().OnPress, &TextInput::OnPress);
  Listen(GetInput().OnKey, &TextInput::OnKey);
  Listen(GetInput().OnText, &TextInput::OnText);
  Show();
}

void TextInput::OnDisable() {
  SetEditing(false);
}

void TextInput::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  _lastEditTime = Time::UnscaledSinceStart();
  Show();
  // Listeners get a copy, so one that calls SetText again does not change the string it was
  // handed.
  OnValueChanged.Raise(std::string(_text));
}

void TextInput::OnPress(Node* pressed) {
  if (!pressed || !pressed->IsWithin(GetNode())) EndEdit();
}

void TextInput::OnKey(std::string_view key) {
  if (!_isEditing) return;
  if (key == "Return" || key == "Keypad Enter") EndEdit();
  if (key == "Backspace" && !_text.empty()) SetText(FirstCharacters(_text, CountCharacters(_text) - 1));
}

void TextInput::OnText(std::string_view typed) {
  if (!_isEditing) return;
  std::u32string accepted = ToUtf32(typed);
  // Digits mode keeps only 0 to 9; otherwise just the control characters below the space are
  // dropped.
  std::erase_if(accepted, [this](char32_t c) { return _digitsOnly ? c < U'0' || c > U'9' : c < U' '; });
  // SetText does not apply the limit, so the text may already be longer and the room is held at
  // zero. With a limit of 5 and "abc" present, typing "xyz" adds "xy".
  const int room = std::max(0, _maxLength - static_cast<int>(CountCharacters(_text)));
  SetText(_text + FirstCharacters(ToUtf8(accepted), room));
}

void TextInput::SetEditing(bool editing) {
  if (editing == _isEditing) return;
  _isEditing = editing;
  _lastEditTime = Time::UnscaledSinceStart();
  GetDisplay().SetTyping(editing);
}

void TextInput::EndEdit() {
  if (!_isEditing) return;
  SetEditing(false);
  OnEndEdit.Raise(std::string(_text));
}

void TextInput::Show() {
  _value->SetText(_text);
  if (_placeholder) _placeholder->SetActive(_text.empty());
}

void TextInput::OnPrepareDraw() {
  if (!_caret) return;
  // The caret is lit for the first half of each second since the last edit: 2.3 seconds gives 0.3,
  // lit, and 2.7 gives 0.7, dark.
  const bool lit = _isEditing && std::fmod(Time::UnscaledSinceStart() - _lastEditTime, 1.0) < 0.5;
  _caret->alpha = lit ? 1 : 0;
  if (!lit) return;
  const Rect line = _value->Bounds();
  const float end = _value->Layout().rightToLeft ? line.min.x - _caret->size.x : line.max.x + _caret->size.x;
  _caret->position.x = _value->GetNode().position.x + end;
}

}  // namespace bw
