#pragma once

#include "base/enum_names.h"

namespace bw {

// The keys of assets/text/languages.tsv.
enum class LangElement {
#define LANG_ELEMENT(name, value) name = (value),
#include "app/text/lang_elements.inc"
#undef LANG_ELEMENT
};

EnumTable<LangElement> EnumEntries(LangElement);

// As ParseEnum, without the walk through hundreds of names.
std::optional<LangElement> FindLangElement(std::string_view name);

}  // namespace bw
