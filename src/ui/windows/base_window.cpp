/*
 * Carries a window through its closing: off the stack, then the callback, then the fade if it has
 * an animation, and last its destruction.
 */
#include "ui/windows/base_window.h"

#include "base/log.h"
#include "engine/scene/node.h"
#include "ui/rewards/reward_reveal_animation.h"
#include "ui/windows/windows_animation.h"
#include "ui/windows/windows_controller.h"

namespace bw {

void BaseWindow::SetController(WindowsController& controller) {
  _windowsController = &controller;
}

void BaseWindow::OnWindowClose() {
  // The flag is set before any outside call, so a callback that closes the window again returns
  // here.
  if (std::exchange(_isClosing, true)) return;
  if (_windowsController) _windowsController->OnWindowClose(*this);
  // A callback that fails must not leave the window standing, off the stack and impossible to close.
  Log::Guard([this] { CallOnce(OnWindowCloseCallback, *this); });
  if (auto* animation = GetNode().GetComponent<WindowsAnimation>()) {
    animation->PlayClose([this] { GetNode().Destroy(); });
  } else {
    GetNode().Destroy();
  }
}

// Both components are optional, and a window without them depends on IsShowPlaying alone.
bool BaseWindow::IsAnimating() const {
  const auto* animation = GetNode().GetComponent<WindowsAnimation>();
  const auto* reveal = GetNode().GetComponent<RewardRevealAnimation>();
  return (animation && animation->IsPlaying()) || (reveal && reveal->IsRevealing()) || IsShowPlaying();
}

}  // namespace bw
