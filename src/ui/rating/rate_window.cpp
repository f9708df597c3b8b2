#include "ui/rating/rate_window.h"

#include "app/app_controller.h"
#include "app/platform_kind.h"
#include "app/support/mail_sender.h"
#include "app/text/lang_manager.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/services.h"
#include "engine/widgets/button.h"
#include "platform/device.h"
#include "platform/network.h"
#include "platform/settings.h"
#include "progress/user_data_holder.h"
#include "server/hub/social_worker.h"
#include "social/viral/viral_controller.h"
#include "ui/rating/rate_window_button.h"
#include "ui/windows/info_window.h"

namespace bw {

namespace {

constexpr int GOOD_RATING = 4;
constexpr float FADE_PER_FRAME = 0.035f;

void SendFeedback() {
  const std::string address = MailSender::GetAddress();
  if (address.empty()) return Log::Error("support email on exitst for this platform!");
  const auto& profile = AppController::GetInstance().SocialWorker->UserProfile();
  const std::string id = profile ? profile->Uid : LangManager::GetText(LangElement::login_to_social_network);
  MailSender::SendEmail(
      address, "Bramblewick -" + LangManager::GetText(LangElement::NewRateFeedbackHeader),
      Format("Id: {0}\nVersion: {1}\nDevice: {2}\n{3}:\n", id, GetSettings().GetString("application.version"),
             GetDevice().Model(), LangManager::GetText(LangElement::NewRateStartFiller)));
}

void OpenStorePage() {
  const std::string page = GetStorePage();
  if (!page.empty()) GetDevice().OpenLink(page);
  ViralController::ReportAppRatePressed();
}

}  // namespace

void RateWindow::Bind(Binder& bind) {
  WindowWithCloseButton::Bind(bind);
  bind.Child(_likeButton, "Send");
  bind.Child(_starsBack, "Outlines");
  for (const char* star : {"Star1", "Star2", "Star3", "Star4", "Star5"})
    bind.Child(_starsButtons.emplace_back(), star);
}

void RateWindow::OnEnable() {
  WindowWithCloseButton::OnEnable();
  Listen(_likeButton->OnClick, &RateWindow::SendLetter);
  for (const auto& star : _starsButtons) Listen(star->OnPressed, &RateWindow::RateWasPressed);
  _likeButton->SetInteractable(_rateResult > 0);
  StartRoutine(AnimateHollowStars());
}

Routine RateWindow::AnimateHollowStars() {
  _starsBack->alpha = 1;
  for (float alpha = 1; _rateResult == 0;) {
    for (const float step : {-FADE_PER_FRAME, FADE_PER_FRAME}) {
      while (step < 0 ? alpha >= 0 : alpha <= 1) {
        alpha += step;
        _starsBack->alpha = Clamp01(alpha);
        co_await NextFrame();
      }
    }
  }
}

void RateWindow::RateWasPressed(int buttonWeight) {
  _rateResult = buttonWeight;
  _likeButton->SetInteractable(true);
  RefreshStarsGraphics(buttonWeight);
}

void RateWindow::RefreshStarsGraphics(int weight) const {
  for (const auto& star : _starsButtons) star->SetLit(star->Weight() <= weight);
}

void RateWindow::SendLetter() {
  if (!GetNetwork().IsReachable()) {
    InfoWindow::ShowNoInternet();
    return;
  }
  UserDataHolder::RateWasDone();
  if (_rateResult < GOOD_RATING) {
    SendFeedback();
  } else {
    OpenStorePage();
  }
  CloseWindow();
}

void RateWindow::OnButtonLaterPressed() {
  UserDataHolder::RequestBlockRateWindow();
  CloseWindow();
}

void RateWindow::CloseWindow() {
  CallOnce(_callback);
  OnWindowClose();
}

}  // namespace bw
