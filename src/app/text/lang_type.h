#pragma once

#include "base/enum_names.h"

namespace bw {

// The value is stored in the options and is also the language's column in the text table.
enum class LangType {
  RU = 1,
  EN = 2,
  PT = 4,
  IT = 5,
  ES = 6,
  TR = 7,
  KR = 8,
  JA = 9,
  FR = 10,
  DE = 11,
  AR = 12
};

EnumTable<LangType> EnumEntries(LangType);

// Two letters, such as "ko". A value that is no language gives "en".
std::string_view IsoCodeOf(LangType language);
std::optional<LangType> LanguageOfIsoCode(std::string_view code);

}  // namespace bw
