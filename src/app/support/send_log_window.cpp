/*
 * Leads the player from the question about the log to the outcome of its upload. Accepting
 * switches to the waiting view and starts a routine that writes the log and the stored entries to
 * a file, sends it and looks once a second for the result. The upload and the routine share only a
 * text, which stays empty until there is an outcome. Each outcome, a refusal included, ends in
 * OnFileSendComplete, so Init has to set the callback before the player can answer.
 */
#include "app/support/send_log_window.h"

#include <algorithm>

#include "analytics/cloud_services_helper.h"
#include "app/app_controller.h"
#include "app/log/aes_crypto_helper.h"
#include "app/log/logger.h"
#include "app/support/device_id_bridge.h"
#include "app/support/prefs_parser.h"
#include "app/text/text_localizator.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/services.h"
#include "engine/widgets/button.h"
#include "platform/clock.h"
#include "platform/cloud_sdk.h"
#include "platform/files.h"
#include "server/hub/social_worker.h"

namespace bw {

namespace {

// The user id comes from a network, and must not steer the path.
std::string GetId() {
  constexpr size_t LONGEST_ID = 100;
  const AppController& app = AppController::GetInstance();
  const auto& profile = app.SocialWorker->UserProfile();
  // An empty Uid counts as no profile. Where the device id is empty too, the file's name simply
  // begins with the "_" before the time.
  std::string id =
      (profile && !profile->Uid.empty() ? profile->Uid : app.IdBridge->GetDeviceId()).substr(0, LONGEST_ID);
  const auto isUnsafe = [](char c) {
    return !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-');
  };
  // The test goes byte by byte: "a.b/c" becomes "a_b_c", and a letter outside ASCII becomes one
  // "_" for each of its bytes.
  std::ranges::replace_if(id, isUnsafe, '_');
  return id;
}

// The upload may end after the window has gone, so it reports into a text of its own.
std::shared_ptr<std::string> StartUpload() {
  const std::string name = GetId() + "_" + GetClock().Now().ToString("yyyy_MM_dd_HH_mm_ss");
  const std::string path = Files::Join(Files::Join(GetDataFolder(), "data"), name);
  const auto outcome = std::make_shared<std::string>();
  try {
    AESCryptoHelper::SaveToFile(
        path, Json::Object({{"log", Logger::GetLogString()}, {"prefs", PrefsParser::GetAllPrefs()}}).Dump());
    CloudServicesHelper::SendFile(path, [outcome, path](bool completed) {
      *outcome = completed ? "ok" : "error";
      // The file serves the transfer only, so it goes after a failure as well as after a success.
      Files::Remove(path);
    });
  } catch (const std::exception& exception) {
    Logger::LogException(exception);
    // Null tells SendLogFile that the saving or the start of the sending threw.
    return nullptr;
  }
  return outcome;
}

}  // namespace

void SendLogWindow::Bind(Binder& bind) {
  bind.Child(AcceptButton, "Accept");
  bind.Child(DenyButton, "Close");
  bind.Child(AskLayout, "Ask");
  bind.Child(WaitLayout, "Wait");
  bind.Child(Header, "Header");
}

void SendLogWindow::OnEnable() {
  Listen(AcceptButton->OnClick, &SendLogWindow::OnAcceptButtonClick);
  Listen(DenyButton->OnClick, [this] { OnFileSendComplete("denied"); });
  // A window on top has stopped the routine, and the waiting view has no button to leave by.
  if (_isAccepted) StartRoutine(SendLogFile());
}

void SendLogWindow::Init(std::function<void(const std::string&)> callback) {
  _onCloseCallback = std::move(callback);
  ShowView(false);
}

// Exactly one of the two layouts is active after this, and the header matches it.
void SendLogWindow::ShowView(bool isWaiting) const {
  AskLayout->SetActive(!isWaiting);
  WaitLayout->SetActive(isWaiting);
  Header->SetElement(isWaiting ? LangElement::sending : LangElement::attention);
}

void SendLogWindow::OnAcceptButtonClick() {
  _isAccepted = true;
  ShowWait();
  StartRoutine(SendLogFile());
}

Routine SendLogWindow::SendLogFile() {
  // StartUpload does its work without a pause, so this wait lets the waiting view appear first.
  co_await Seconds(0.5f);
  if (!CloudServicesHelper::IsReady())
    co_return OnFileSendComplete(Format("{0} not prepared", CloudSdk::NAME));
  // A routine started again by OnEnable finds the earlier upload here and goes on waiting for it,
  // so no second file is sent.
  if (!_upload) _upload = StartUpload();
  if (!_upload) co_return OnFileSendComplete("exception");
  // The text is looked at after each of the 20 seconds. With the half second before and the one
  // after, "timeout" comes after about 21.5 seconds, counted anew when the routine is started
  // again.
  for (int second = 1; second <= TIMEOUT; ++second) {
    co_await Seconds(1);
    if (!_upload->empty()) co_return OnFileSendComplete(*_upload);
  }
  co_await Seconds(1);
  OnFileSendComplete("timeout");
}

void SendLogWindow::OnFileSendComplete(const std::string& result) {
  // The close comes before the callback, which therefore must not count on the window being open.
  OnWindowClose();
  CallOnce(_onCloseCallback, result);
}

}  // namespace bw
