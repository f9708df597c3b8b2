/*
 * Asks for confirmation before going on to a social network, showing that network's icon.
 */
#include "ui/windows/confirm_window.h"

#include <stdexcept>

#include "engine/scene/binder.h"
#include "engine/widgets/button.h"

namespace bw {

void ConfirmWindow::Bind(Binder& bind) {
  WindowWithCloseButton::Bind(bind);
  bind.Child(_confirmButton, "Confirm");
  bind.Child(_networkIcons, "Networks");
}

void ConfirmWindow::OnEnable() {
  WindowWithCloseButton::OnEnable();
  Listen(_confirmButton->OnClick, &ConfirmWindow::OnConfirmPressed);
}

void ConfirmWindow::Init(SocialNetworkType GoingType, Action YesCallback) {
  _buttonYesClick = std::move(YesCallback);
  // Icons are matched by node name, so each must be called exactly what NameOf returns for its
  // network.
  for (const auto& icon : _networkIcons->Children()) icon->SetActive(icon->Name() == NameOf(GoingType));
  if (NameOf(GoingType).empty()) throw std::out_of_range("GoingType is no social network");
}

void ConfirmWindow::OnConfirmPressed() {
  // The action runs before this window starts to close.
  CallOnce(_buttonYesClick);
  OnWindowClose();
}

}  // namespace bw
