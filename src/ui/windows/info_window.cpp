/*
 * Opens a window of the Info kind through WindowsController and fills its two labels, from text
 * keys or from ready strings.
 */
#include "ui/windows/info_window.h"

#include "app/text/lang_manager.h"
#include "app/text/ui_text_controller.h"
#include "engine/scene/binder.h"
#include "engine/widgets/text.h"
#include "ui/windows/windows_controller.h"

namespace bw {

InfoWindow& InfoWindow::Show(LangElement header, LangElement message) {
  // The Info template must carry an InfoWindow: the templated call gives null for another class,
  // and the result is dereferenced at once.
  auto& window = *WindowsController::GetInstance().ShowWindow<InfoWindow>(WindowType::Info);
  window.Init(header, message);
  return window;
}

InfoWindow& InfoWindow::ShowNoInternet() {
  return Show(LangElement::NoInternetHeader, LangElement::NoInternetMessage);
}

void InfoWindow::Bind(Binder& bind) {
  WindowWithCloseButton::Bind(bind);
  bind.Child(_header, "Header");
  bind.Child(_message, "Message");
}

void InfoWindow::Init(LangElement header, LangElement message) {
  Init(LangManager::GetText(header), LangManager::GetText(message));
}

void InfoWindow::Init(const std::string& header, const std::string& message) {
  _header->SetText(header);
  _message->SetText(message);
}

}  // namespace bw
