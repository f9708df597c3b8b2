/*
 * Applies a case rule to a text before handing it to the node's Text, then raises an event with
 * the result. The rule acts only as a text is set, so changing it later leaves the shown text
 * alone.
 */
#include "app/text/ui_text_controller.h"

#include "app/text/lang_manager.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/widgets/text.h"

namespace bw {

void UITextController::Bind(Binder& bind) {
  bind.ReadChoice(textCapType, "case", {"usual", "lower", "upper"});
}

const std::string& UITextController::GetText() const {
  return GetNode().RequireComponent<Text>().GetText();
}

void UITextController::SetText(std::string_view text) {
  const std::string shown = GetModifyedText(text);
  GetNode().RequireComponent<Text>().SetText(shown);
  OnTextChanged.Raise(shown);
}

std::string UITextController::GetModifyedText(std::string_view text) const {
  if (textCapType == TextCapType::Usual) return std::string(text);
  const bool upper = textCapType == TextCapType::UpperCase;
  // Turkish has a dotted and a dotless i, and each keeps to its kind.
  if (LangManager::CurrentLanguage() == LangType::TR) {
    // The i is swapped before the general case change, while the two kinds can still be told
    // apart.
    return upper ? ToUpper(ReplaceAll(text, "i", "İ")) : ToLower(ReplaceAll(text, "I", "ı"));
  }
  return upper ? ToUpper(text) : ToLower(text);
}

}  // namespace bw
