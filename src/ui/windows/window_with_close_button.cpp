/*
 * Binds the child "Close" and, on enabling, routes its click to the virtual OnButtonClosePressed,
 * which a subclass may override.
 */
#include "ui/windows/window_with_close_button.h"

#include "engine/scene/binder.h"
#include "engine/widgets/button.h"

namespace bw {

void WindowWithCloseButton::Bind(Binder& bind) {
  bind.Child(CloseButtonUI, "Close");
}

void WindowWithCloseButton::OnEnable() {
  Listen(CloseButtonUI->OnClick, &WindowWithCloseButton::OnButtonClosePressed);
}

}  // namespace bw
