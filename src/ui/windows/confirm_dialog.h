/*
 * Declares a yes-or-no dialog that is set up through one of three Init forms and reports its
 * answer once.
 */
#pragma once

#include <string>

#include "app/text/lang_element.h"
#include "ui/windows/base_window.h"

namespace bw {

class Button;
class Text;

// A question with two answers. The callback learns whether the player confirmed.
class ConfirmDialog : public BaseWindow {
 public:
  using Callback = std::function<void(bool)>;

  // The other two forms end up here.
  void Init(const std::string& message, const std::string& confirmButtonText,
            const std::string& declineButtonText, Callback onCloseCallback);
  void Init(LangElement message, const std::string& confirmButtonText, const std::string& declineButtonText,
            Callback onCloseCallback);
  // Takes all three texts as language elements, looked up during the call, so a later language
  // change does not reach an open dialog.
  void Init(LangElement message, LangElement confirmButton, LangElement declineButton,
            Callback onCloseCallback);
  void CloseWithResult(bool result);

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;

  Ref<Button> _confirmButton;
  Ref<Button> _declineButton;
  Ref<Text> _confirmButtonLabel;
  Ref<Text> _declineButtonLabel;
  Ref<Text> _text;
  Callback _onClose;
};

}  // namespace bw
