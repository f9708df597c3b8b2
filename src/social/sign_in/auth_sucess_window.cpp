/*
 * Sets the message and the gift icon by whether this is a first sign-in, then plays the reveal.
 * Closing runs the callback handed to Init.
 */
#include "social/sign_in/auth_sucess_window.h"

#include "engine/scene/binder.h"
#include "ui/rewards/reward_reveal_animation.h"

namespace bw {

void AuthSucessWindow::Bind(Binder& bind) {
  WindowWithCloseButton::Bind(bind);
  bind.Child(_message, "Message");
  bind.Child(_rewardIcon, "Reward");
  bind.Read(_messageAlone, "messageAlone");
  bind.Read(_messageWithReward, "messageWithReward");
}

void AuthSucessWindow::Init(bool firstTimeLogin, Action onClose) {
  _onCloseCallback = std::move(onClose);
  // The message has two places read from the scene, one of which leaves room for the gift.
  _message->position = firstTimeLogin ? _messageWithReward : _messageAlone;
  _rewardIcon->SetActive(firstTimeLogin);
  RewardRevealAnimation::Play(*this, {_rewardIcon.Get()});
}

void AuthSucessWindow::OnButtonClosePressed() {
  CallOnce(_onCloseCallback);
  OnWindowClose();
}

}  // namespace bw
