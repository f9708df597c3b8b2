/*
 * Binding turns the text keys into language elements in random order. Each enabling then takes the
 * next one, wrapping round at the end, and a change of language redraws the same element.
 */
#include "ui/map/season_change_spinner_text.h"

#include "app/text/lang_manager.h"
#include "base/enum_names.h"
#include "engine/scene/binder.h"
#include "engine/services.h"
#include "engine/widgets/text.h"

namespace bw {

void SeasonChangeSpinnerText::Bind(Binder& bind) {
  bind.Own(_text);
  std::vector<std::string> keys;
  bind.Read(keys, "items");
  for (const std::string& key : keys) {
    const auto element = ParseEnum<LangElement>(key);
    // Fail must not return, since the insertion below dereferences element.
    if (!element) bind.Fail("there is no text " + key);
    // With three items placed the bound is 4. It has to be exclusive, because 3, the very end, is
    // the last valid place.
    const int place = CosmeticRandom().Range(0, static_cast<int>(randomizedList.size()) + 1);
    randomizedList.insert(randomizedList.begin() + place, *element);
  }
}

void SeasonChangeSpinnerText::OnEnable() {
  // An empty list would make the modulo below divide by zero.
  if (randomizedList.empty()) return;
  _shownItem = randomizedList[_showIndex];
  _showIndex = (_showIndex + 1) % randomizedList.size();
  ShowText();
  // The first showing comes before the player's language has been read.
  Listen(LangManager::OnLanuageChanged, [this](LangType) { ShowText(); });
}

void SeasonChangeSpinnerText::ShowText() {
  _text->SetText(LangManager::GetText(_shownItem));
}

}  // namespace bw
