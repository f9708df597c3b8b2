/*
 * Fills a two-button question and passes the answer on. The Init overloads narrow down to the one
 * taking plain strings, which sets the labels and stores the callback, and both buttons end in
 * CloseWithResult.
 */
#include "ui/windows/confirm_dialog.h"

#include "app/text/lang_manager.h"
#include "base/log.h"
#include "engine/scene/binder.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace bw {

void ConfirmDialog::Bind(Binder& bind) {
  bind.Child(_confirmButton, "Confirm");
  bind.Child(_declineButton, "Close");
  bind.Child(_confirmButtonLabel, "Confirm/Label");
  bind.Child(_declineButtonLabel, "Close/Label");
  bind.Child(_text, "Message");
}

void ConfirmDialog::OnEnable() {
  Listen(_confirmButton->OnClick, [this] { CloseWithResult(true); });
  Listen(_declineButton->OnClick, [this] { CloseWithResult(false); });
}

void ConfirmDialog::Init(const std::string& message, const std::string& confirmButtonText,
                         const std::string& declineButtonText, Callback onCloseCallback) {
  _confirmButtonLabel->SetText(confirmButtonText);
  _declineButtonLabel->SetText(declineButtonText);
  Log::Info("ConfirmDialog -> Init: check!");
  _onClose = std::move(onCloseCallback);
  _text->SetText(message);
}

// Only the message is looked up here, for callers whose button texts are already built.
void ConfirmDialog::Init(LangElement message, const std::string& confirmButtonText,
                         const std::string& declineButtonText, Callback onCloseCallback) {
  Init(LangManager::GetText(message), confirmButtonText, declineButtonText, std::move(onCloseCallback));
}

void ConfirmDialog::Init(LangElement message, LangElement confirmButton, LangElement declineButton,
                         Callback onCloseCallback) {
  Init(message, LangManager::GetText(confirmButton), LangManager::GetText(declineButton),
       std::move(onCloseCallback));
}

// The callback runs first, while the dialog is still on the stack. Calling OnWindowClose directly
// would close the dialog without giving an answer.
void ConfirmDialog::CloseWithResult(bool result) {
  CallOnce(_onClose, result);
  OnWindowClose();
}

}  // namespace bw
