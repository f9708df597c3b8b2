#pragma once

#include <string>

#include "app/text/lang_element.h"
#include "ui/windows/window_with_close_button.h"

namespace bw {

class Text;
class UITextController;

// A header, a message and a button that closes it.
class InfoWindow : public WindowWithCloseButton {
 public:
  // These two open a new window on top.
  static InfoWindow& Show(LangElement header, LangElement message);
  static InfoWindow& ShowNoInternet();

  void Init(LangElement header, LangElement message);
  void Init(const std::string& header, const std::string& message);

 private:
  void Bind(Binder& bind) override;

  Ref<UITextController> _header;
  Ref<Text> _message;
};

}  // namespace bw
