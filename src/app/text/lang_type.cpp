/*
 * Holds two tables for the languages, one of names and one of two-letter codes, and searches the
 * codes in both directions. The codes are not just the names in small letters, as KR goes with
 * "ko", so a new language needs a row in each table.
 */
#include "app/text/lang_type.h"

namespace bw {

namespace {

using enum LangType;

constexpr EnumEntry<LangType> NAMES[] = {{RU, "RU"}, {EN, "EN"}, {PT, "PT"}, {IT, "IT"},
                                         {ES, "ES"}, {TR, "TR"}, {KR, "KR"}, {JA, "JA"},
                                         {FR, "FR"}, {DE, "DE"}, {AR, "AR"}};
constexpr EnumEntry<LangType> ISO_CODES[] = {{RU, "ru"}, {EN, "en"}, {PT, "pt"}, {IT, "it"},
                                             {ES, "es"}, {TR, "tr"}, {KR, "ko"}, {JA, "ja"},
                                             {FR, "fr"}, {DE, "de"}, {AR, "ar"}};

}  // namespace

// The parameter has no name because only its type matters: it selects this overload.
EnumTable<LangType> EnumEntries(LangType) {
  return NAMES;
}

std::string_view IsoCodeOf(LangType language) {
  for (const auto& entry : ISO_CODES) {
    if (entry.value == language) return entry.name;
  }
  return "en";
}

// An unknown code gives an empty optional, which ChooseDefaultLanguage turns into EN.
std::optional<LangType> LanguageOfIsoCode(std::string_view code) {
  return FindByName<LangType>(ISO_CODES, code);
}

}  // namespace bw
