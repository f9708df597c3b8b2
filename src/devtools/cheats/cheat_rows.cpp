/*
 * Binds and runs the rows of the cheat window, each class building on the one before: a label, a
 * button with a label, and a button with a check box. Initialise must come after Bind, since it
 * writes through the bound references.
 */
#include "devtools/cheats/cheat_rows.h"

#include "engine/scene/binder.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"

namespace bw {

void TextLabelUI::Bind(Binder& bind) {
  bind.Child(_text, "Label");
}

void TextLabelUI::UpdateText(const std::string& text) const {
  _text->SetText(text);
}

void ButtonUI::Bind(Binder& bind) {
  TextLabelUI::Bind(bind);
  bind.Own(_mainButton);
}

void ButtonUI::OnEnable() {
  Listen(_mainButton->OnClick, [this] {
    if (_requestedAction) _requestedAction();
  });
}

// Drive and tests find a row by its text.
void ButtonUI::Initialise(const std::string& text, Action callback) {
  _requestedAction = std::move(callback);
  UpdateText(text);
  GetNode().SetName(text);
}

void CheckBoxWithButtonUI::Bind(Binder& bind) {
  ButtonUI::Bind(bind);
  bind.Child(_checkBox, "CheckBox");
}

CheckBoxWithButtonUI::Switch CheckBoxWithButtonUI::Initialise(bool status, const std::string& text,
                                                              Switch requestedAction) {
  _checkBox->SetOn(status);
  ButtonUI::Initialise(text, [box = _checkBox, request = std::move(requestedAction)] {
    if (request) request(!box->IsOn());
  });
  // The box is tested again because the owner may answer after the row is gone. A failed request
  // leaves the box as it was.
  return [box = _checkBox](bool success) {
    if (success && box) box->SetOn(!box->IsOn());
  };
}

}  // namespace bw
