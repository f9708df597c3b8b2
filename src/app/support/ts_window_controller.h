#pragma once

#include <string>

#include "ui/windows/window_with_close_button.h"

namespace bw {

class Text;

// The support window: shows the player's id and the game's version, and leads to a mail to support.
class TSWindowController : public WindowWithCloseButton {
 private:
  static void OnSendButtonPressed();
  static void SendEmail(const std::string& sendLogResult);

  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnStart() override;

  Ref<Button> sendMailButton;
  Ref<Text> messageID;
  Ref<Text> appVersionText;
};

}  // namespace bw
