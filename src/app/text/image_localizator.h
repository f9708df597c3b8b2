#pragma once

#include <map>
#include <string>

#include "app/text/language_follower.h"

namespace bw {

class Image;

// Gives its node's image the picture that "pictures" lists for the current language, as {"RU": "flag_ru"}, or
// else the "default" one.
class ImageLocalizator : public LanguageFollower {
 public:
  ImageLocalizator() : LanguageFollower({}) {}

  void UpdateImageByCurrentLang();
  void UpdateImageByLang(LangType language);

 private:
  void Bind(Binder& bind) override;
  void ApplyLanguage(LangType language) override { UpdateImageByLang(language); }

  Ref<Image> _image;
  std::map<LangType, std::string> _localizedImages;
  std::string _defaultSprite;
};

}  // namespace bw
