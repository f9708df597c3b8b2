/*
 * Turns the names in a template into LangElement and LangType values and reports an unknown one
 * through Binder::Fail.
 */
#include "app/text/lang_binding.h"

#include "base/text.h"
#include "engine/scene/binder.h"

namespace bw {

void ReadLangElement(const Binder& bind, LangElement& element, std::string_view key) {
  std::string name;
  bind.Read(name, key);
  // An empty name leaves element at the value that the caller gave it.
  if (name.empty()) return;
  const auto found = FindLangElement(name);
  // The next line reads found unchecked and so relies on Fail not returning.
  if (!found) bind.Fail(Format("there is no text \"{0}\"", name));
  element = *found;
}

LangType RequireLanguage(const Binder& bind, std::string_view name) {
  const auto language = ParseEnum<LangType>(name);
  if (!language) bind.Fail(Format("there is no language \"{0}\"", name));
  return *language;
}

}  // namespace bw
