/*
 * Asks the platform layer to quit on confirmation, and otherwise closes with an answer.
 */
#include "ui/windows/app_quit_window.h"

#include "engine/scene/binder.h"
#include "engine/services.h"
#include "engine/widgets/button.h"

namespace bw {

void AppQuitWindow::Bind(Binder& bind) {
  WindowWithCloseButton::Bind(bind);
  bind.Child(_confirmButton, "Quit");
}

void AppQuitWindow::OnEnable() {
  WindowWithCloseButton::OnEnable();
  Listen(_confirmButton->OnClick, &AppQuitWindow::OnConfirmButtonPressed);
}

void AppQuitWindow::OnConfirmButtonPressed() {
  RequestQuit();
}

// The window leaves the stack before the callback runs, so the callback may open another window.
void AppQuitWindow::CloseWindow(bool result) {
  OnWindowClose();
  CallOnce(_callback, result);
}

}  // namespace bw
