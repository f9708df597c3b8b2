/*
 * Shows who the player is and which version runs, and leads from the send button to a mail for
 * support. The button opens SendLogWindow with SendEmail as its callback, so the mail is prepared
 * only once the log's outcome is known. A refusal or a failed upload does not stop the mail; it
 * only changes the status line in the body. Both handlers are static and take what they need from
 * shared services, so they do not depend on this window still being there.
 */
#include "app/support/ts_window_controller.h"

#include "app/app_controller.h"
#include "app/support/device_id_bridge.h"
#include "app/support/mail_sender.h"
#include "app/support/send_log_window.h"
#include "app/text/lang_manager.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/services.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "platform/device.h"
#include "platform/network.h"
#include "platform/settings.h"
#include "server/hub/social_worker.h"
#include "ui/windows/info_window.h"
#include "ui/windows/windows_controller.h"

namespace bw {
namespace {

// Without a profile this gives the localized request to sign in, which then also stands after
// "Id:" in the mail.
std::string PlayerId() {
  const auto& profile = AppController::GetInstance().SocialWorker->UserProfile();
  return profile ? profile->Uid : std::string(LangManager::GetText(LangElement::login_to_social_network));
}

std::string AppVersion() {
  return GetSettings().GetString("application.version");
}

}  // namespace

void TSWindowController::Bind(Binder& bind) {
  WindowWithCloseButton::Bind(bind);
  bind.Child(sendMailButton, "SendMail");
  bind.Child(messageID, "PlayerId");
  bind.Child(appVersionText, "Version");
}

void TSWindowController::OnEnable() {
  WindowWithCloseButton::OnEnable();
  Listen(sendMailButton->OnClick, OnSendButtonPressed);
}

void TSWindowController::OnStart() {
  const bool isSignedIn = AppController::GetInstance().SocialWorker->IsLogined();
  // Without a network there is no id to show, so the line asks the player to sign in instead.
  messageID->SetText(isSignedIn ? Format(LangManager::GetText(LangElement::TSIidentifier), PlayerId())
                                : std::string(LangManager::GetText(LangElement::login_to_social_network)));
  appVersionText->SetText(Format(LangManager::GetText(LangElement::TSAppVersion), AppVersion()));
}

void TSWindowController::OnSendButtonPressed() {
  // The log's upload needs a network, so without one the player gets a notice and neither the
  // question nor the mail follows.
  if (GetNetwork().IsReachable()) {
    WindowsController::GetInstance().ShowWindow<SendLogWindow>(WindowType::SendLog)->Init(SendEmail);
  } else {
    InfoWindow::ShowNoInternet();
  }
}

void TSWindowController::SendEmail(const std::string& sendLogResult) {
  const std::string address = MailSender::GetAddress();
  // A warning: a platform without a support address is no fault of the game's.
  if (address.empty()) return Log::Warning("support email not exist for this platform!");
  // The status, such as "denied" or "timeout", is quoted as it came and decides nothing here. The
  // body ends with the request to describe the problem and a line break, so that the player can
  // write below it.
  const std::string body = Format(
      "Id: {0}\nVersion: {1}\nDevice: {2}\nDevice Id: {3}\nLog Sending Status: {4}\n{5}:\n", PlayerId(),
      AppVersion(), GetDevice().Model(), AppController::GetInstance().IdBridge->GetDeviceId(), sendLogResult,
      LangManager::GetText(LangElement::TSDescribeProblem));
  MailSender::SendEmail(address, "Bramblewick", body);
}

}  // namespace bw
