#pragma once

#include <vector>

#include "app/text/lang_type.h"
#include "ui/windows/window_with_close_button.h"

namespace bw {

class LanguageButton;
class ScrollView;

// The list of languages. Choosing one leads back to the settings, drawn in that language.
class MultiLanguageSelectWindow : public WindowWithCloseButton {
 public:
  // Scrolls that language as near to the middle of the list as it goes.
  void SetScrollPosition(LangType language);
  void CentrizeCurrentLanguage();

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnStart() override { CentrizeCurrentLanguage(); }

  void OnLanguageButtonPressed(LangType language);

  Ref<ScrollView> scrollRect;
  std::vector<Ref<LanguageButton>> LangButtons;
};

}  // namespace bw
