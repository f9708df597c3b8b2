/*
 * Puts a text from the table, or one given by the caller, into the MeshTextController on the same
 * node and commits it.
 */
#include "app/text/gui_localized_text.h"

#include "app/text/lang_binding.h"
#include "app/text/lang_manager.h"
#include "app/text/mesh_text_controller.h"
#include "base/text.h"
#include "engine/scene/node.h"

namespace bw {

void GUILocalizedText::Bind(Binder& bind) {
  LanguageFollower::Bind(bind);
  ReadLangElement(bind, Element, "element");
}

void GUILocalizedText::UpdateText(std::string_view text) {
  auto* target = GetNode().GetComponent<MeshTextController>();
  if (!target) return;
  // Only a caller's text has its marks replaced here: "a<br>b" becomes two lines.
  target->Text = text.empty() ? LangManager::GetText(Element) : ReplaceAll(text, "<br>", "\n");
  target->Commit();
}

}  // namespace bw
