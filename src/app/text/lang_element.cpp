/*
 * Builds the names of the text keys from the same list that declares the enum, so that the two
 * agree, and finds a key by its name through a hash map.
 */
#include "app/text/lang_element.h"

#include <unordered_map>

namespace bw {

EnumTable<LangElement> EnumEntries(LangElement) {
  static constexpr EnumEntry<LangElement> ENTRIES[] = {
#define LANG_ELEMENT(name, value) {LangElement::name, #name},
#include "app/text/lang_elements.inc"
#undef LANG_ELEMENT
  };
  return ENTRIES;
}

std::optional<LangElement> FindLangElement(std::string_view name) {
  // Built once, on the first call. The views used as keys stay valid because they point at string
  // literals.
  static const auto BY_NAME = [] {
    std::unordered_map<std::string_view, LangElement> elements;
    for (const auto& entry : MembersOf<LangElement>()) elements.emplace(entry.name, entry.value);
    return elements;
  }();
  const auto found = BY_NAME.find(name);
  if (found == BY_NAME.end()) return std::nullopt;
  return found->second;
}

}  // namespace bw
