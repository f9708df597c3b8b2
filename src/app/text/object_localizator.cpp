/*
 * Reads a list of child names with a language for each, then switches each listed child on or off
 * to suit the language asked for.
 */
#include "app/text/object_localizator.h"

#include "app/text/lang_binding.h"
#include "app/text/lang_manager.h"
#include "base/json.h"
#include "engine/scene/binder.h"

namespace bw {

void ObjectLocalizator::Bind(Binder& bind) {
  LanguageFollower::Bind(bind);
  for (const auto& [child, language] : bind.Properties()["objects"].Members()) {
    _localizedObjects.push_back({RequireLanguage(bind, language.AsString()), nullptr});
    bind.Child(_localizedObjects.back().Object, child);
  }
}

void ObjectLocalizator::UpdateObjectsByCurrentLang() {
  UpdateObjectsByLang(LangManager::CurrentLanguage());
}

void ObjectLocalizator::UpdateObjectsByLang(LangType language) {
  // Children that share a language appear together, and when none matches, every listed child is
  // hidden.
  for (const auto& entry : _localizedObjects) entry.Object->SetActive(entry.Language == language);
}

}  // namespace bw
