/*
 * Reads a map from language to picture out of the template and shows the entry for the language it
 * is given.
 */
#include "app/text/image_localizator.h"

#include "app/text/lang_binding.h"
#include "app/text/lang_manager.h"
#include "base/json.h"
#include "engine/scene/binder.h"
#include "engine/widgets/image.h"

namespace bw {

void ImageLocalizator::Bind(Binder& bind) {
  LanguageFollower::Bind(bind);
  bind.Own(_image);
  bind.Read(_defaultSprite, "default");
  for (const auto& [language, picture] : bind.Properties()["pictures"].Members()) {
    // A misspelt language fails the template here, at binding, instead of quietly showing the
    // default picture later.
    _localizedImages.emplace(RequireLanguage(bind, language), picture.AsString());
  }
}

void ImageLocalizator::UpdateImageByCurrentLang() {
  UpdateImageByLang(LangManager::CurrentLanguage());
}

void ImageLocalizator::UpdateImageByLang(LangType language) {
  const auto found = _localizedImages.find(language);
  // A language may lack a picture: with only "RU" listed, DE gets _defaultSprite.
  _image->SetPicture(found == _localizedImages.end() ? _defaultSprite : found->second);
}

}  // namespace bw
