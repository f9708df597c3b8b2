#pragma once

#include <string_view>

#include "app/text/lang_element.h"
#include "app/text/language_follower.h"

namespace bw {

// Fills its node's MeshTextController with the text of "element" at its start.
class GUILocalizedText : public LanguageFollower {
 public:
  GUILocalizedText() : LanguageFollower({.onEnable = false, .onLangChange = false}) {}

  // Shows that text, or else Element's.
  void UpdateText(std::string_view text = {});

  LangElement Element{};

 private:
  void Bind(Binder& bind) override;
  void ApplyLanguage(LangType) override { UpdateText(); }
};

}  // namespace bw
