/*
 * Calls the derived class's ApplyLanguage at the start, on showing and on a change of language, as
 * far as the triggers allow.
 */
#include "app/text/language_follower.h"

#include "app/text/lang_manager.h"
#include "engine/scene/binder.h"

namespace bw {

void LanguageFollower::Bind(Binder& bind) {
  // The constructor's values are the defaults here, so a derived Bind has to call this one for the
  // template to override them.
  bind.Read(_triggers.onStart, "updateOnStart");
  bind.Read(_triggers.onEnable, "updateOnEnable");
  bind.Read(_triggers.onLangChange, "updateOnLangChange");
}

void LanguageFollower::OnEnable() {
  const LangType language = LangManager::CurrentLanguage();
  // Before the first hiding, value_or gives the current language, so nothing counts as missed.
  // Hidden under RU and shown under EN, the component applies EN even with onEnable off.
  const bool missedChange = _triggers.onLangChange && _languageWhenHidden.value_or(language) != language;
  if (_triggers.onLangChange) Listen(LangManager::OnLanuageChanged, &LanguageFollower::ApplyLanguage);
  if (_triggers.onEnable || missedChange) ApplyLanguage(language);
}

void LanguageFollower::OnStart() {
  if (_triggers.onStart) ApplyLanguage(LangManager::CurrentLanguage());
}

void LanguageFollower::OnDisable() {
  _languageWhenHidden = LangManager::CurrentLanguage();
}

}  // namespace bw
