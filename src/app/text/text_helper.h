#pragma once

#include <string>

#include "app/text/lang_element.h"

namespace bw::TextHelper {

// The form of a counted word that goes with the count. The text holds one form, or "one|few|many".
std::string GetCorrectCounterString(int count, LangElement format);

}  // namespace bw::TextHelper
