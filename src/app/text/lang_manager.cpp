/*
 * Keeps the text table and the current language in one shared state and answers requests for texts
 * from it. The table is read by the first LoadData, or by the first GetText if that comes earlier.
 * A change of language leaves the table alone and only raises an event, because each request looks
 * up its text by language.
 */
#include "app/text/lang_manager.h"

#include <optional>

#include "app/text/text_table.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/resources/resources.h"
#include "engine/services.h"
#include "platform/device.h"

namespace bw {

namespace {

constexpr std::string_view TABLE_PATH = "text/languages.tsv";

struct LangState {
  std::optional<TextTable> table;
  LangType language = LangType::EN;
};

LangState& State() {
  return GameLocal<LangState>();
}

}  // namespace

void LangManager::LoadData() {
  if (!IsLoaded()) {
    const auto source = GetResources().ReadText(TABLE_PATH);
    if (!source) Log::Error(Format("{0} is missing", TABLE_PATH));
    // A missing file still sets a table, an empty one, so IsLoaded turns true and later requests
    // do not try the file again.
    State().table = source ? TextTable(*source) : TextTable();
  }
  OnDataLoaded.Raise();
}

bool LangManager::IsLoaded() {
  return State().table.has_value();
}

std::string LangManager::GetText(LangElement element) {
  return GetText(element, CurrentLanguage());
}

std::string LangManager::GetText(LangElement element, LangType language) {
  // A load from here raises OnDataLoaded before the text is returned, so its listeners run inside
  // this call.
  if (!IsLoaded()) LoadData();
  return State().table->GetText(element, language);
}

// The key is put together from the number, so 3 asks for "CheckPointName3"; a number without a key
// gives "empty".
std::string LangManager::GetCheckPointName(int number) {
  const auto element = FindLangElement(Format("CheckPointName{0}", number));
  return element ? GetText(*element) : "empty";
}

void LangManager::ChangeLanguage(LangType language) {
  // Stored before the event is raised, so that a listener asking for CurrentLanguage gets the new
  // one.
  State().language = language;
  OnLanuageChanged.Raise(language);
}

LangType LangManager::CurrentLanguage() {
  return State().language;
}

std::string LangManager::GetCurrentLanguageISO() {
  return std::string(IsoCodeOf(CurrentLanguage()));
}

LangType LangManager::ChooseDefaultLanguage(std::string_view systemLanguage) {
  const LangType language = LanguageOfIsoCode(systemLanguage).value_or(LangType::EN);
  // The device's code alone never selects these three: "ko" is recognised as KR but starts in EN,
  // just as an unknown code does.
  const bool byChoiceOnly = language == LangType::KR || language == LangType::TR || language == LangType::AR;
  return byChoiceOnly ? LangType::EN : language;
}

std::string LangManager::Lang_locale() {
  return GetDevice().Locale();
}

Font LangManager::FontOf(LangType language) {
  // The test leans on the values of LangType: PT = 4 to AR = 12 get Font::Plain, RU = 1 and EN = 2
  // get Font::Display. Renumbering the languages would change their fonts.
  return LocalizationFonts[language >= LangType::PT && language <= LangType::AR ? 1 : 0];
}

}  // namespace bw
