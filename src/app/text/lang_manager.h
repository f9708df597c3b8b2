#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/text/lang_element.h"
#include "app/text/lang_type.h"
#include "base/event.h"
#include "platform/text_style.h"

namespace bw {

// The text table and the language that the player reads it in.
class LangManager {
 public:
  static constexpr std::array<Font, 2> LocalizationFonts{Font::Display, Font::Plain};

  static void LoadData();
  static bool IsLoaded();

  // Loads the table if nobody has yet.
  static std::string GetText(LangElement element);
  static std::string GetText(LangElement element, LangType language);
  static std::string GetCheckPointName(int number);

  // Raises OnLanuageChanged even when the language stays the same.
  static void ChangeLanguage(LangType language);
  static LangType CurrentLanguage();
  static LangType GetCurrentLanguage() { return CurrentLanguage(); }
  static std::string GetCurrentLanguageISO();
  // The language of a first start on a device with that language code.
  static LangType ChooseDefaultLanguage(std::string_view systemLanguage);
  // The device's language and country, such as "ru_RU".
  static std::string Lang_locale();
  static Font FontOf(LangType language);

  static inline Event<> OnDataLoaded;
  static inline Event<LangType> OnLanuageChanged;
};

}  // namespace bw
