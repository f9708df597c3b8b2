#pragma once

#include "app/text/lang_type.h"
#include "engine/scene/component.h"

namespace bw {

class Button;

// One row of the language list. Its child "Chosen" marks the current language.
class LanguageButton : public Component {
 public:
  LangType Language = LangType::EN;
  Event<LangType> OnButtonPressed;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;

  Ref<Button> button;
  Ref<Node> _chosen;
};

}  // namespace bw
