#pragma once

#include "app/text/lang_type.h"
#include "engine/scene/component.h"

namespace bw {

// Base of the components that fit what their node shows to the language. A template says when with
// "updateOnStart", "updateOnEnable" and "updateOnLangChange". A change of language that one has missed while
// hidden, as under the language window, is caught up on when it is shown again.
class LanguageFollower : public Component {
 protected:
  struct Triggers {
    bool onStart = true;
    bool onEnable = true;
    bool onLangChange = true;
  };

  explicit LanguageFollower(Triggers triggers) : _triggers(triggers) {}

  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  virtual void ApplyLanguage(LangType language) = 0;

 private:
  Triggers _triggers;
  std::optional<LangType> _languageWhenHidden;
};

}  // namespace bw
