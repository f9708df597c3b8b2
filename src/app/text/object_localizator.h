#pragma once

#include <vector>

#include "app/text/language_follower.h"

namespace bw {

// Shows, of the children listed in "objects" as {"Child": "RU"}, those made for the current language.
class ObjectLocalizator : public LanguageFollower {
 public:
  ObjectLocalizator() : LanguageFollower({}) {}

  void UpdateObjectsByCurrentLang();
  void UpdateObjectsByLang(LangType language);

 private:
  struct LocalizedObject {
    LangType Language;
    Ref<Node> Object;
  };

  void Bind(Binder& bind) override;
  void ApplyLanguage(LangType language) override { UpdateObjectsByLang(language); }

  std::vector<LocalizedObject> _localizedObjects;
};

}  // namespace bw
