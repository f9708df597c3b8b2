#pragma once

#include <functional>
#include <string>

#include "ui/windows/base_window.h"

namespace bw {

class Button;
class TextLocalizator;

// Asks whether the diagnostic log may go to support, and uploads it with the stored entries.
class SendLogWindow : public BaseWindow {
 public:
  static constexpr int TIMEOUT = 20;

  // The callback gets the outcome in a word for support's eyes, such as "ok" or "denied".
  void Init(std::function<void(const std::string&)> callback);
  void ShowWait() const { ShowView(true); }

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void ShowView(bool isWaiting) const;
  void OnAcceptButtonClick();
  Routine SendLogFile();
  void OnFileSendComplete(const std::string& result);

  Ref<Button> AcceptButton;
  Ref<Button> DenyButton;
  Ref<Node> AskLayout;
  Ref<Node> WaitLayout;
  Ref<TextLocalizator> Header;
  std::function<void(const std::string&)> _onCloseCallback;
  // Set once the upload has started; it holds the outcome when there is one.
  std::shared_ptr<std::string> _upload;
  bool _isAccepted = false;
};

}  // namespace bw
