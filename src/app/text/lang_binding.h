#pragma once

#include <string_view>

#include "app/text/lang_element.h"
#include "app/text/lang_type.h"

namespace bw {

class Binder;

// Reads a text's key from a template, like Binder::Read. An unknown key fails the template.
void ReadLangElement(const Binder& bind, LangElement& element, std::string_view key);
// The language of a name such as "RU". An unknown one fails the template.
LangType RequireLanguage(const Binder& bind, std::string_view name);

}  // namespace bw
