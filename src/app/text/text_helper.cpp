/*
 * Picks the plural form of a translated word from the last digits of a count.
 */
#include "app/text/text_helper.h"

#include <algorithm>

#include "app/text/lang_manager.h"
#include "base/text.h"

namespace bw::TextHelper {

std::string GetCorrectCounterString(int count, LangElement format) {
  const std::vector<std::string> forms = Split(LangManager::GetText(format), '|');
  int ending = count % 100;
  // In Russian 21 goes by its last digit, like 1, but 11 stays whole and takes the last form.
  if (LangManager::CurrentLanguage() == LangType::RU && ending >= 20) ending %= 10;
  const size_t form = ending == 1 ? 0 : ending >= 2 && ending <= 4 ? 1 : 2;
  return forms[std::min(form, forms.size() - 1)];
}

}  // namespace bw::TextHelper
