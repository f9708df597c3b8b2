#pragma once

#include "app/text/language_follower.h"

namespace bw {

class Text;

// Gives its node's text the language's font when the table is loaded and when the language changes. Until
// then the text keeps the font of its template.
class FontLocalizator : public LanguageFollower {
 public:
  FontLocalizator() : LanguageFollower({.onStart = false, .onEnable = false}) {}

  void UpdateFont();
  void UpdateFontByLang(LangType language);

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void ApplyLanguage(LangType language) override { UpdateFontByLang(language); }

  Ref<Text> _text;
};

}  // namespace bw
