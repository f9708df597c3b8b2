#include "ui/settings/language_button.h"

#include "app/text/lang_manager.h"
#include "base/enum_names.h"
#include "engine/scene/binder.h"
#include "engine/widgets/button.h"

namespace bw {

void LanguageButton::Bind(Binder& bind) {
  bind.Own(button);
  bind.Child(_chosen, "Chosen");
  const auto language = ParseEnum<LangType>(GetNode().Name());
  if (!language) bind.Fail("a language button is named after its language");
  Language = *language;
}

void LanguageButton::OnEnable() {
  _chosen->SetActive(Language == LangManager::GetCurrentLanguage());
  Listen(button->OnClick, [this] { OnButtonPressed.Raise(Language); });
}

}  // namespace bw
