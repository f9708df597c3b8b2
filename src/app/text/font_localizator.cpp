/*
 * Sets the font that LangManager gives for a language on the text of its own node.
 */
#include "app/text/font_localizator.h"

#include "app/text/lang_manager.h"
#include "engine/scene/binder.h"
#include "engine/widgets/text.h"

namespace bw {

void FontLocalizator::Bind(Binder& bind) {
  LanguageFollower::Bind(bind);
  bind.Own(_text);
}

void FontLocalizator::OnEnable() {
  // The base listens for changes of language, so only the table's loading is added here. LoadData
  // raises that event on every call, even for a table already loaded.
  LanguageFollower::OnEnable();
  Listen(LangManager::OnDataLoaded, &FontLocalizator::UpdateFont);
}

void FontLocalizator::UpdateFont() {
  UpdateFontByLang(LangManager::CurrentLanguage());
}

void FontLocalizator::UpdateFontByLang(LangType language) {
  _text->font = LangManager::FontOf(language);
}

}  // namespace bw
