#include "app/text/text_localizator.h"

#include "app/text/lang_binding.h"
#include "app/text/lang_manager.h"
#include "app/text/text_table.h"
#include "app/text/ui_text_controller.h"
#include "engine/scene/node.h"
#include "engine/widgets/text.h"

namespace bw {

void TextLocalizator::Bind(Binder& bind) {
  LanguageFollower::Bind(bind);
  ReadLangElement(bind, Element, "element");
}

// A node made late in a frame is drawn before it starts, and should not flash up blank.
void TextLocalizator::OnCreate() {
  UpdateText();
}

void TextLocalizator::UpdateText(std::string_view text) {
  std::string shown = text.empty() ? LangManager::GetText(Element) : ExpandLineBreaks(text);
  if (auto* controller = GetNode().GetComponent<UITextController>()) {
    controller->SetText(shown);
  } else if (auto* label = GetNode().GetComponent<Text>()) {
    label->SetText(std::move(shown));
  }
}

void TextLocalizator::SetElement(LangElement element) {
  Element = element;
  UpdateText();
}

}  // namespace bw
