#pragma once

#include <string_view>

#include "app/text/lang_element.h"
#include "app/text/language_follower.h"

namespace bw {

// Fills its node's text with the text of "element", at its start and whenever the language changes.
class TextLocalizator : public LanguageFollower {
 public:
  TextLocalizator() : LanguageFollower({.onEnable = false}) {}

  // Shows that text, or else Element's.
  void UpdateText(std::string_view text = {});
  // Changes Element and shows it.
  void SetElement(LangElement element);

  LangElement Element{};

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void ApplyLanguage(LangType) override { UpdateText(); }
};

}  // namespace bw
